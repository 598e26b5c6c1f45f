/*
 * Builds small trees of nodes, under the fixture's root or under a parent that is never added, and
 * checks their order, coordinates and lifetime. A node from create() needs a parent or a Ref to
 * live past the frame; reference counts and liveNodes() show whether anything else still holds
 * one.
 */
#include "engine/TestPictures.h"
#include "engine/core/Error.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

using namespace engine;
using test::near;
using testing::ElementsAre;

namespace {

using NodeTest = test::PictureTest;

std::vector<int> childTags(const Node& node)
{
    std::vector<int> tags;
    for (const Node* child : node.getChildren())
        tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenAreKeptByZAndThenByArrival)
{
    for (const auto& [z, tag] : {std::pair{5, 1}, {0, 2}, {5, 3}, {-1, 4}, {0, 5}})
        root->addChild(Node::create(), z, tag);
    EXPECT_THAT(childTags(*root), ElementsAre(4, 2, 5, 1, 3));

    // A new z puts a node behind those that share it, so 2 comes after 1 and 3. Setting the z it
    // already has leaves 1 ahead of 3, and the unknown tag 99 removes nothing.
    root->findChild(2)->setZ(5);
    root->findChild(1)->setZ(5);
    root->removeChildByTag(4);
    root->removeChildByTag(99);
    EXPECT_THAT(childTags(*root), ElementsAre(5, 1, 3, 2));

    EXPECT_THROW(root->addChild(nullptr), Error);
    EXPECT_THROW(Node::create()->addChild(root->findChild(1), 7), Error);
    EXPECT_EQ(root->findChild(1)->getZ(), 5);
}

TEST_F(NodeTest, CoordinatesGoThroughAnchorScaleAndClockwiseTurn)
{
    Node* parent = add(Sprite::createRectangle({100, 50}), {300, 200});
    parent->setScale(2, 1);
    parent->setRotation(90);
    const Node* child = add(Node::create(), {100, 25}, parent);

    // The child lies 50 to the right of the parent's centre (50, 25). Scaled by 2 that is 100, and
    // a clockwise quarter turn points it down: (300, 200 - 100).
    EXPECT_TRUE(near(child->toWorld({}), {300, 100}));
    EXPECT_TRUE(near(child->toWorld({0, 10}), {310, 100}));
    EXPECT_TRUE(near(child->toLocal({310, 80}), {10, 10}));

    parent->setScale(0);
    // At scale 0 there is no way back to local coordinates, and the answer is the origin.
    EXPECT_TRUE(near(child->toLocal({1, 2}), {0, 0}));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre)
{
    Layer* layer = add(Layer::create(), {21, 13});
    EXPECT_EQ(layer->getSize(), Size(1334, 750));
    layer->setSize({200, 100});
    EXPECT_TRUE(near(layer->toWorld({}), {21, 13}));
    layer->setScale(2);
    // The centre (100, 50) stays at (121, 63), while the corner moves from (21, 13) to (-79, -37).
    EXPECT_TRUE(near(layer->toWorld({100, 50}), {121, 63}));
}

TEST_F(NodeTest, ARemovedNodeIsHeldByNothingAndDoesNoMore)
{
    const Ref<Node> node = add(Node::create());
    Node* child = add(Node::create(), {}, node);
    // A callback that holds its own node would keep it for ever, if removal left it in place.
    child->runAction(act::forever(act::sequence({act::wait(1), act::call([held = node] {})})));
    node->scheduleLateStep([held = node](float) {});
    node->scheduleUpdate();
    input().addTouchListener(*node, {});
    harness.step();

    node->removeFromParent();
    // The count of 1 is the test's own Ref: both captured ones are gone, with the action and the
    // late step.
    EXPECT_EQ(node->getReferenceCount(), 1);
    EXPECT_EQ(child->getActionCount(), 0);
    EXPECT_FALSE(child->isInRunningScene());
}

TEST_F(NodeTest, ANodeThatIsNeverAddedGoesWithTheFrameWhateverItRuns)
{
    const int before = harness.liveNodes();
    Node* dialog = Node::create();
    add(Sprite::createFromFrame("dot"), {}, dialog)->runAction(act::forever(act::rotateBy(1, 360)));
    dialog->runAction(act::forever(act::wait(1)));
    dialog->setUserObject(Node::create());
    EXPECT_EQ(harness.liveNodes(), before + 3);
    harness.step();
    EXPECT_EQ(harness.liveNodes(), before);
}

TEST_F(NodeTest, AChildThatOutlivesItsParentIsAnOrphan)
{
    Node* parent = Node::create();
    const Ref<Node> child = add(Node::create(), {}, parent);
    child->runAction(act::wait(5));
    const auto watched = parent->watch();
    harness.step();

    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getActionCount(), 0);
}

TEST_F(NodeTest, NoChildCanReachAParentThatIsBeingDestroyed)
{
    struct Companion : Node {
        // The partner is a sibling, so if it still knew the parent, this would reach into a child
        // list that is being torn down.
        void onRemoved() override { partner->removeFromParent(); }
        Ref<Node> partner = Node::create();
    };
    Node* parent = Node::create();
    const Ref<Companion> child = add(pooled(new Companion), {}, parent);
    parent->addChild(child->partner);
    harness.step();

    EXPECT_EQ(child->partner->getParent(), nullptr);
    EXPECT_EQ(child->partner->getReferenceCount(), 1);
}

} // namespace
