/*
 * Plays animations on a bare scene in a simulated game and checks where the node stands after
 * chosen numbers of milliseconds. The fixture supplies one scene and one node. Each test starts
 * animations through `Helper`, advances the clock with `stepBy`, `step` or `run`, and reads back
 * the node, the finish callbacks or the scene's animation stack. That stack is the shared state
 * under test: an animation that holds input adds one to it and must take it back exactly once,
 * whether it finishes or is replaced.
 */
#include "Game/framework/Helper.h"
#include "support/BareScene.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/Throws.h"

using engine::Node;

/// Beside the table of `Helper::playAnimation`, which it counts.
std::size_t __countAnimationEntries();

namespace {

// The members are initialised in the order they stand, so `game` exists before `stage` is shown in
// it, and the constructor's body runs after all four. The anchor differs in x and y so that an
// expected position tells which side was used: with length 300, the part of the node right of its
// anchor is 300 * 0.75 = 225 wide.
class Animations : public testing::Test {
protected:
    Animations()
    {
        BaseScene::initTimer();
        node->setSize({300, 100});
        node->setAnchor({0.25f, 1});
        stage->addChild(node);
    }

    test::LogCapture quiet;
    test::GameHarness game;
    test::BareScene* stage = game.show(test::BareScene::create());
    Node* node = Node::create();
};

// The slides follow quadratic curves over the length of 300. Type 1020 towards 1 starts at 1419
// and ends at 1334 - 225 + 10 = 1119; after 10% it has covered 1 - 0.9 * 0.9 = 0.19 of the way, 57
// units, and stands at 1362. Type 1021 starts slowly instead: 0.1 * 0.1 * 300 = 3 units, from 1119
// to 1122. The scale types pass 1 on their way, which is why 1.128 is expected from both.
TEST_F(Animations, FollowTheirCurvesAndHoldInputUntilTheirExactEnd)
{
    const struct {
        int type;
        int direction;
        float (Node::*value)() const;
        /// After 10%, 50% and 90% of the time, and at the end.
        std::array<float, 4> expected;
    } cases[] = {
        {1000, 0, &Node::getScale, {0.2987f, 1.0667f, 1.128f, 1}},
        {1001, 0, &Node::getScale, {1.128f, 1.0667f, 0.2987f, 0}},
        {1010, 0, &Node::getY, {58.398f, 347.461f, 384.375f, 375}},
        {1011, 0, &Node::getY, {384.375f, 347.461f, 58.398f, -50}},
        {1020, 1, &Node::getX, {1362, 1194, 1122, 1119}},
        {1020, 2, &Node::getY, {1003, 835, 763, 760}},
        {1020, 3, &Node::getX, {-158, 10, 82, 85}},
        {1020, 4, &Node::getY, {67, 235, 307, 310}},
        {1021, 1, &Node::getX, {1122, 1194, 1362, 1419}},
        {1021, 4, &Node::getY, {307, 235, 67, 10}},
    };
    for (const auto& [type, direction, value, expected] : cases) {
        SCOPED_TRACE(testing::Message() << type << " towards " << direction);
        std::vector<float> seen;
        // The callback adds the fourth value to `seen`, so a finish that never came or came twice
        // would change the number of values and fail the comparison. It holds `seen` by reference,
        // so the animation has to end within this round of the loop.
        Helper::playAnimation({.scene = stage,
                               .node = node,
                               .type = type,
                               .duration = 1000,
                               .size = {1334, 750},
                               .length = 300,
                               .offset = 10,
                               .direction = direction,
                               .onFinish = [&, get = value](Node* done) { seen.push_back((done->*get)()); }});
        // The steps add up to 100, 500 and 900 of the 1000 ms. The 150 ms after the loop overshoot
        // the end, yet the node must land on the exact final value.
        for (const int frameTime : {100, 400, 400}) {
            game.stepBy(frameTime);
            seen.push_back((node->*value)());
            EXPECT_EQ(stage->getAnimationStack(), 1);
        }
        game.stepBy(150);
        game.step();

        EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(0.002f), expected));
        EXPECT_EQ(stage->getAnimationStack(), 0);
    }
}

TEST_F(Animations, ANewerAnimationOfANodeLeavesTheOlderNothingToMoveOrFinish)
{
    // With the node's anchor at its top, it is shown at y = 300 and hidden at y = 0.
    for (const int newerMs : {200, 0}) {
        // With 200 ms the newer animation runs for a while and holds input; with 0 ms it must
        // release the stack within the call itself, before another frame.
        SCOPED_TRACE(newerMs);
        std::vector<int> finished;
        const auto slide = [&](int type, int duration) {
            Helper::playAnimation({.scene = stage,
                                   .node = node,
                                   .type = type,
                                   .duration = duration,
                                   .size = {1334, 750},
                                   .length = 300,
                                   .direction = 4,
                                   .onFinish = [&finished, type](Node*) { finished.push_back(type); }});
        };
        slide(ANI_SHOW_INTERFACE, 1000);
        game.stepBy(500);
        slide(ANI_HIDE_INTERFACE, newerMs);
        EXPECT_EQ(stage->getAnimationStack(), newerMs > 0 ? 1 : 0);

        // It goes on from where the older one left the node, at 225.
        game.stepBy(100);
        // Showing for 500 of 1000 ms covers 0.75 of 300, which is 225. Hiding for 100 of 200 ms
        // then covers 0.5 * 0.5 = 0.25 of that, leaving 168.75.
        EXPECT_FLOAT_EQ(node->getY(), newerMs > 0 ? 168.75f : 0);
        // This also runs past the moment when the older animation would have ended, so a late move
        // or callback of it would show in the checks below.
        game.run(1000);
        EXPECT_EQ(node->getY(), 0);
        EXPECT_THAT(finished, testing::ElementsAre(ANI_HIDE_INTERFACE));
        EXPECT_EQ(stage->getAnimationStack(), 0);
    }
}

TEST_F(Animations, AnEntryOfTheirTableGoesWithTheTaskWhetherItFinishesOrIsDropped)
{
    const std::size_t before = __countAnimationEntries();
    // Each call expects exactly one entry more than `before`, so it relies on the part before it
    // having brought the count back.
    const auto pop = [&](Node* popped) {
        Helper::playAnimation({stage, popped, ANI_SHOW_POPUP_BUBBLE, 300});
        EXPECT_EQ(__countAnimationEntries(), before + 1);
    };

    pop(node);
    game.run(400);
    EXPECT_EQ(__countAnimationEntries(), before) << "finished";

    Node* removed = Node::create();
    stage->addChild(removed);
    pop(removed);
    // One frame passes with the animation under way before its node is taken out, and the next
    // frame is the one in which its entry has to go.
    game.step();
    removed->removeFromParent();
    game.step();
    EXPECT_EQ(__countAnimationEntries(), before) << "its node left the scene";

    pop(node);
    game.show(test::BareScene::create());
    EXPECT_EQ(__countAnimationEntries(), before) << "its scene closed";
}

// The stack goes 0, 1, 0: the replacement takes back the hold of the animation it ends and adds
// none of its own. Finishing must not take anything back a second time, or the last count would be
// below zero.
TEST_F(Animations, OneThatHoldsNoInputLeavesTheStackAloneEvenWhenReplaced)
{
    const auto slide = [&](int type, bool holdsInput) {
        Helper::playAnimation({.scene = stage,
                               .node = node,
                               .type = type,
                               .duration = 300,
                               .size = {1334, 750},
                               .length = 300,
                               .direction = 4,
                               .holdsInput = holdsInput});
    };
    slide(ANI_SHOW_INTERFACE, false);
    game.stepBy(100);
    EXPECT_EQ(stage->getAnimationStack(), 0);

    slide(ANI_HIDE_INTERFACE, true);
    EXPECT_EQ(stage->getAnimationStack(), 1);
    slide(ANI_SHOW_INTERFACE, false);
    EXPECT_EQ(stage->getAnimationStack(), 0);
    game.run(400);
    EXPECT_EQ(node->getY(), 300);
    EXPECT_EQ(stage->getAnimationStack(), 0);
}

TEST_F(Animations, RefuseUnknownTypesAndDirections)
{
    // The stack is still 0 after the refusal, so an unknown type leaves no hold on the input
    // behind.
    EXPECT_ERROR(Helper::playAnimation({stage, node, 1002, 300}), "anitype is not implemented.");
    EXPECT_EQ(stage->getAnimationStack(), 0);
    EXPECT_ERROR(__Ani_ShowInterface(node, 0, {}), "__Ani_ShowInterface(): direction is not valid.");
}

TEST_F(Animations, AFadeEndsFullyBlackBeforeTheNextSceneIsBuilt)
{
    test::BareScene* next = nullptr;
    Helper::fadeInAndNavigate(stage, 200, [&] { return next = test::BareScene::create(); });
    // The fade adds its layer as the last child of the stage, and the cover is that layer's first
    // child. Its own origin has to fall on the world's origin.
    const Node* cover = stage->getChildren().back()->getChildren().front();
    EXPECT_EQ(cover->toWorld({}), engine::Vec2());

    game.stepBy(100);
    // Halfway through 200 ms the opacity is 255 / 2 = 127.5, cut to 127.
    EXPECT_EQ(cover->getOpacity(), 127);
    game.stepBy(101);
    EXPECT_EQ(cover->getOpacity(), 255);
    // Input stays held between the end of the fade and the change of scene, and the builder has
    // not run yet in the frame that turns fully black.
    EXPECT_EQ(stage->getAnimationStack(), 1);
    EXPECT_EQ(next, nullptr);

    game.run(150);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isInRunningScene());
}

TEST_F(Animations, GroupsShowTheChosenChildrenAndARepeatNodeCyclesThem)
{
    // The children get the tags 100, 101 and 102, and share the 0.6 seconds of a cycle, 200 ms
    // each.
    Node* cycle = Helper::createRepeatNode(100, 0.6f, 0, {Node::create(), Node::create(), Node::create()});
    stage->addChild(cycle);
    const auto look = [&] {
        std::string shown;
        for (int tag = 100; tag < 103; ++tag)
            shown += cycle->findChild(tag)->isVisible() ? 'X' : '.';
        return shown;
    };

    EXPECT_EQ(look(), "X..");
    // Half a turn first, so that the looks after it fall at 300, 500 and 700 ms, in the middle of
    // a child's turn and not on its edge.
    game.run(100);
    for (const char* expected : {".X.", "..X", "X.."}) {
        game.run(200);
        EXPECT_EQ(look(), expected);
    }

    // The indices count from the first tag: child 0 is hidden and the other two are shown. A count
    // of 4 reaches tag 103, which the node does not have.
    Helper::setInactiveChild(cycle, 100, 3, {0});
    EXPECT_EQ(look(), ".XX");
    EXPECT_ERROR(Helper::setActiveChild(cycle, 100, 4, {0}), "child 103 is not found");
}

} // namespace
