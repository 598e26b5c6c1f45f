/*
 * Builds small node trees for the scenes and switches which of a parent's tagged children are
 * visible. The four public switching functions end in one helper that differs only in whether the
 * listed children are shown or hidden. The repeating node uses the same switch from its looped
 * action, and the loading screens place their content on the cover that the scene supplies.
 */
#include "Game/framework/Helper.h"

#include "Game/framework/Motion.h"
#include "Game/framework/Placement.h"
#include "LibSxkit/BaseScene.h"
#include "LibSxkit/LibSxkit.h"
#include "engine/app/Director.h"
#include "engine/scene/Shape.h"
#include "engine/scene/Sprite.h"
#include "plib/Error.h"
#include "plib/Format.h"

using engine::Node;
using engine::Sprite;

namespace {

constexpr int LOADING_FONT_SIZE = 48;

void setVisibility(Node& parent, int baseTag, int count, const std::set<int>& indexes, bool ofListed)
{
    for (int i = 0; i < count; ++i) {
        Node* child = parent.findChild(baseTag + i);
        if (!child)
            throw plib::error(plib::make_str("Helper::setActiveChild() child %0 is not found.", baseTag + i));
        // With `baseTag` 10, `count` 3 and `indexes` {1}, tag 11 is shown and tags 10 and 12 are
        // hidden; `ofListed` false gives the opposite. An index outside 0 to `count` - 1 has no
        // effect.
        child->setVisible(indexes.contains(i) == ofListed);
    }
}

} // namespace

void Helper::setActiveChild(Node* parent, int baseTag, int count, const std::set<int>& indexes)
{
    setVisibility(*parent, baseTag, count, indexes, true);
}

void Helper::setActiveChild(Node* parent, int baseTag, int count, std::initializer_list<int> indexes)
{
    // Building the set explicitly selects the other overload; passing the list on would call this
    // one again.
    setActiveChild(parent, baseTag, count, std::set<int>(indexes));
}

void Helper::setInactiveChild(Node* parent, int baseTag, int count, const std::set<int>& indexes)
{
    setVisibility(*parent, baseTag, count, indexes, false);
}

void Helper::setInactiveChild(Node* parent, int baseTag, int count, std::initializer_list<int> indexes)
{
    setInactiveChild(parent, baseTag, count, std::set<int>(indexes));
}

Node* Helper::createScreenCover(std::uint8_t opacity)
{
    Node* cover = sxlib::createRectangle(engine::visibleSize(), engine::BLACK, opacity);
    // Anchored at its corner, the cover fills the screen from its parent's origin without being
    // positioned.
    cover->setAnchor({0, 0});
    return cover;
}

Node* Helper::createRegularPolygon(float radius, int segments, engine::ColorF color)
{
    return engine::Shape::createCircle(radius, segments, color);
}

Node* Helper::createRepeatNode(int baseTag, float period, int z, std::initializer_list<Node*> frames)
{
    auto* node = Node::create();
    node->setAnchor(engine::ANCHOR_CENTER);

    const int count = static_cast<int>(frames.size());
    std::vector<engine::Action> cycle;
    for (int i = 0; i < count; ++i) {
        node->addChild(std::data(frames)[i], z, baseTag + i);
        // The tags given above are those that this call looks up. Four frames and a period of 2
        // give each frame 0.5 seconds.
        cycle.push_back(engine::act::call([=] { setActiveChild(node, baseTag, count, {i}); }));
        cycle.push_back(engine::act::wait(period / static_cast<float>(count)));
    }
    // Otherwise all frames would be visible together until the action takes its first step.
    setActiveChild(node, baseTag, count, {0});
    node->runAction(motion::loop(std::move(cycle)));
    return node;
}

void Helper::initLoadingScreenSimple(BaseScene* scene)
{
    auto* label = sxlib::createTextLabel("Now Loading...", LOADING_FONT_SIZE, engine::WHITE);
    addDocked(scene->addLoadingCover(), label, sxlib::DockingAxis::Right | sxlib::DockingAxis::Bottom,
              {-40, 40});
}

void Helper::initLoadingScreenFirst(BaseScene* scene)
{
    auto* picture = addAtCenter(scene->addLoadingCover(), Sprite::createFromFile("bg_loading.png"));
    addAtCenter(picture, Sprite::createFromFile("text_loading.png"), {15, -145});
}
