/*
 * Holds stateless helpers for layout, hit tests and making nodes, apart from one stored language
 * that new labels take. The label functions all pass through the UTF-8 version of
 * `createTextLabel`, so font and language are chosen in one place.
 */
#include "LibSxkit/LibSxkit.h"

#include "engine/app/MainThread.h"
#include "engine/log/Log.h"
#include "plib/Encode.h"

#include <numbers>

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace sxlib {

namespace {

// Each axis has its own four bits: `Right | Top` is 0x33, which these masks split into 0x03 and
// 0x30.
constexpr auto HORIZONTAL_PART = static_cast<DockingAxis>(0x0F);
constexpr auto VERTICAL_PART = static_cast<DockingAxis>(0xF0);
constexpr const char* SYSTEM_FONT = "Arial";

/// Set on the main thread, where labels are made.
std::string textLanguage;

/// -1 towards the `low` edge of an axis, 1 towards the `high` one, and 0 for its centre.
float pullOf(DockingAxis part, DockingAxis low, DockingAxis high)
{
    return part == low ? -1.0f : part == high ? 1.0f : 0.0f;
}

} // namespace

Vec2 getRelativePos(Size parent, Size child, DockingAxis dock, Vec2 offset)
{
    // This is how far the child's centre can move from the parent's before their edges meet. A
    // 20x10 child in a 100x50 parent has room (40, 20), so `Right | Top` puts it at (90, 45).
    const Vec2 room = parent.center() - child.center();
    const Vec2 docked(room.x * pullOf(dock & HORIZONTAL_PART, DockingAxis::Left, DockingAxis::Right),
                      room.y * pullOf(dock & VERTICAL_PART, DockingAxis::Bottom, DockingAxis::Top));
    return parent.center() + offset + docked;
}

Vec2 getRelativePos(const Node* parent, const Node* child, DockingAxis dock, Vec2 offset)
{
    return getRelativePos(parent->getSize(), child->getSize(), dock, offset);
}

bool containsPoint(const Node* node, float x, float y)
{
    return engine::Rect(node->toWorld({0, 0}), node->getSize()).contains({x, y});
}

engine::Sprite* createRectangle(Size size, engine::Color color, std::uint8_t opacity)
{
    return engine::Sprite::createRectangle(size, color, opacity);
}

Node* createPlaceHolder(Size size)
{
    Node* node = Node::create();
    node->setSize(size);
    node->setAnchor(engine::ANCHOR_CENTER);
    return node;
}

void setTextLanguage(std::string language)
{
    textLanguage = std::move(language);
}

engine::Label* createTextLabel(const std::string& text, int fontSize, engine::Color color)
{
    // The language is read once, here, so a label made earlier is not changed by
    // `setTextLanguage`.
    auto* label = engine::Label::create(text, {SYSTEM_FONT, static_cast<float>(fontSize), textLanguage});
    label->setColor(color);
    return label;
}

engine::Label* createTextLabel(const std::u16string& text, int fontSize, engine::Color color)
{
    // Only a pointer is passed on, so the text ends at its first NUL.
    return createTextLabel(plib::encode::conv_u16_to_u8(text.c_str()), fontSize, color);
}

engine::Label* createTextLabelWithShadow(const std::string& text, int fontSize, engine::Color color,
                                         Vec2 shadowOffset, engine::Rgba shadowColor)
{
    engine::Label* label = createTextLabel(text, fontSize, color);
    label->setShadow(shadowOffset, shadowColor);
    return label;
}

engine::Sprite* makeCloneSprite(const engine::Sprite* sprite)
{
    return engine::Sprite::create(sprite->getFrame());
}

void setOpacityRecursively(Node* node, std::uint8_t opacity)
{
    // Each node gets the same value, and whatever differences the children had are lost.
    node->setOpacity(opacity);
    for (const auto& child : node->getChildren())
        setOpacityRecursively(child, opacity);
}

void replaceNode(Node* oldNode, Node* newNode)
{
    if (!oldNode || !newNode) {
        engine::log("%s is null!", oldNode ? "newnode" : "oldnode");
        return;
    }
    newNode->setPosition(oldNode->getPosition());
    // The parent has to be read before the removal, which ends that link. Without a parent,
    // `newNode` gets the position and nothing more.
    if (Node* parent = oldNode->getParent()) {
        oldNode->removeFromParent();
        parent->addChild(newNode);
    }
}

float toDegree(float radians)
{
    // The sign turns the direction round: a quarter turn of pi / 2 becomes -90.
    return static_cast<float>(-radians * 180 / std::numbers::pi);
}

void scheduleFunc(const std::function<void()>& fn)
{
    engine::runOnMainThread(fn);
}

void traceStack()
{
    engine::log("sxlib::traceStack() not implemented.");
}

} // namespace sxlib
