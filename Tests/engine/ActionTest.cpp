/*
 * Checks the timing of actions and the lifetime of their nodes, with frames stepped by hand. A
 * test starts actions, lets the harness run some frames of a sixtieth of a second, or one of a
 * given length in milliseconds, and compares the node with values worked out beforehand. `count()`
 * tells whether and how often a sequence came to a certain place.
 */
#include "engine/TestPictures.h"

using namespace engine;
using test::near;

namespace {

class ActionTest : public test::PictureTest {
protected:
    Action count()
    {
        return act::call([this] { ++calls; });
    }

    Node* node = add(Node::create(), {10, 10});
    int calls = 0;
};

TEST_F(ActionTest, ChangesAreLinearFromThePresentValueAndEndExactly)
{
    node->setScale(2);
    node->setOpacity(200);
    node->setRotation(10);
    node->runAction(act::together(
        {act::moveTo(1, {110.1f, 30}), act::scaleTo(1, 0.7f, 4), act::fadeOut(1), act::rotateBy(2, 80)}));

    // Half of one second: x is (10 + 110.1) / 2 = 60.05. The turn takes two seconds and has done a
    // quarter, 10 + 80 / 4 = 30.
    harness.step(30);
    EXPECT_TRUE(near(node->getPosition(), {60.05f, 20}));
    EXPECT_TRUE(near({node->getScaleX(), node->getScaleY()}, {1.35f, 3}));
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_NEAR(node->getRotation(), 30, 0.01);

    harness.step(30);
    EXPECT_EQ(node->getPosition(), Vec2(110.1f, 30));
    EXPECT_EQ(node->getScaleX(), 0.7f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getActionCount(), 1);

    harness.step(60);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(ActionTest, MovesAddUp)
{
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::moveBy(0.5f, {0, 40}));
    harness.run(1000);
    EXPECT_TRUE(near(node->getPosition(), {110, 50}));
}

TEST_F(ActionTest, ASequenceCarriesTheRestOfAFrameOnwards)
{
    node->runAction(
        act::sequence({act::wait(0.01f), act::hide(), act::together({act::wait(0.02f), act::wait(0)}),
                       count(), act::moveBy(0.04f, {100, 0}), act::show()}));
    // Of these 50 ms the first wait takes 10 and the longer of the two joined ones 20. The 20 left
    // over are half of the move, so x is 10 + 50.
    harness.stepBy(50);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(near(node->getPosition(), {60, 10}));
    harness.stepBy(20);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ALoopKeepsItsBeatWhetherRoundsAreLongerOrShorterThanAFrame)
{
    // Ten seconds hold 10 / 0.005 = 2000 rounds, over three a frame. Rounds of no length are held
    // to one a frame, or the loop would never end.
    for (const auto& [period, expectedCalls] : {std::pair{0.04f, 250}, {0.005f, 2000}, {0.0f, 600}}) {
        calls = 0;
        node->stopAllActions();
        node->runAction(act::forever(act::sequence({act::wait(period), count()})));
        harness.step(600);
        EXPECT_EQ(calls, expectedCalls) << period;
    }
}

TEST_F(ActionTest, EachNodeRunsItsOwnCopyAndOnlyInTheRunningScene)
{
    const Action slide = act::sequence({act::moveBy(1, {60, 0})});
    const Ref<Node> latecomer = Node::create();
    node->runAction(slide);
    latecomer->runAction(slide);
    harness.step(30);
    root->addChild(latecomer);
    latecomer->setVisible(false);
    harness.step(10);
    EXPECT_TRUE(near(node->getPosition(), {50, 10}));
    EXPECT_TRUE(near(latecomer->getPosition(), {10, 0}));
}

TEST_F(ActionTest, NothingFollowsTheRemovalOfTheNode)
{
    const Action removeEverything = act::call([this] { root->removeAllChildren(); });
    for (const Action& removal : {act::removeSelf(), removeEverything}) {
        Node* doomed = add(Node::create());
        // Nothing may count after the removal: not the rest of the sequence, its neighbour, the
        // second action, the late step or the child's action.
        doomed->runAction(act::forever(act::together({act::sequence({removal, count()}), count()})));
        doomed->runAction(count());
        doomed->scheduleLateStep([this](float) { ++calls; });
        add(Node::create(), {}, doomed)->runAction(count());
        const auto watched = doomed->watch();
        harness.step();
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(calls, 0);
    }
}

} // namespace
