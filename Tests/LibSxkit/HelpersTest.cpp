/*
 * Pins down small helper functions for nodes and angles by their exact results. The tests that
 * need nodes build them under the stage's scene, call one helper and compare positions, hits,
 * opacity or log entries.
 */
#include "Stage.h"

#include <numbers>

using engine::Node;
using engine::Vec2;
using enum sxlib::DockingAxis;

namespace {

using HelpersTest = test::Stage;

TEST_F(HelpersTest, DockingPutsAChildAgainstAnEdgeOrInTheMiddle)
{
    // The scene is 1334 by 750 and the child counts as 200 by 100 in spite of its scale of 3, so
    // Right gives x = 1334 - 200 / 2 = 1234. An axis without an edge is centred.
    const std::pair<sxlib::DockingAxis, Vec2> cases[] = {
        {Right | Bottom, {1234, 50}}, {Left | Top, {100, 700}}, {HCenter | VCenter, {667, 375}},
        {Center, {667, 375}},         {Top, {667, 700}},        {Right, {1234, 375}},
    };
    Node* child = sxlib::createPlaceHolder({200, 100});
    child->setScale(3);
    for (const auto& [dock, position] : cases)
        EXPECT_EQ(sxlib::getRelativePos(scene, child, dock, {-5, 7}), position + Vec2(-5, 7));
}

TEST_F(HelpersTest, TheHitBoxStartsAtTheWorldOriginAndIsNotScaled)
{
    Node* parent = addNode();
    parent->setPosition(4, 10);
    parent->setScale(2);
    Node* node = Node::create();
    node->setSize({30, 40});
    node->setPosition(3, 5);
    parent->addChild(node);

    // The origin is at 4 + 2 * 3 = 10 and 10 + 2 * 5 = 20. The unscaled 30 by 40 reaches from
    // there to (40, 60), edges included.
    EXPECT_TRUE(sxlib::containsPoint(node, 10, 20));
    EXPECT_TRUE(sxlib::containsPoint(node, 40, 60));
    EXPECT_FALSE(sxlib::containsPoint(node, 40.01f, 30));
    EXPECT_FALSE(sxlib::containsPoint(node, 20, 19.99f));
}

TEST_F(HelpersTest, OpacityReachesTheLabelInsideAButton)
{
    engine::Label* label = sxlib::createTextLabel(u"タップ", 30, engine::WHITE);
    EXPECT_EQ(label->getText(), "タップ");
    scene->addChild(sxlib::Button::create(label));
    sxlib::setOpacityRecursively(scene, 40);
    EXPECT_EQ(label->getOpacity(), 40);
}

TEST_F(HelpersTest, AReplacementTakesThePlaceOfANodeAndANullIsOnlyLogged)
{
    Node* old = addNode();
    old->setPosition(5, 6);
    sxlib::replaceNode(old, nullptr);
    EXPECT_TRUE(log.contains("newnode is null!"));
    sxlib::replaceNode(nullptr, old);
    EXPECT_TRUE(log.contains("oldnode is null!"));

    Node* replacement = Node::create();
    // The calls with a null have left old in the scene, so it can still be replaced here.
    sxlib::replaceNode(old, replacement);
    EXPECT_THAT(scene->getChildren(), testing::ElementsAre(replacement));
    EXPECT_EQ(replacement->getPosition(), Vec2(5, 6));
}

TEST_F(HelpersTest, DegreesTurnTheOtherWay)
{
    EXPECT_FLOAT_EQ(sxlib::toDegree(std::numbers::pi_v<float> / 2), -90);
}

} // namespace
