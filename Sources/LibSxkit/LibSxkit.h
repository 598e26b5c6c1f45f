#pragma once

#include "LibSxkit/Directions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "plib/Point.h"

#include <cstdint>
#include <functional>
#include <string>

/// The toolkit's free helpers: layout, the box hit test, plain nodes and conversions.
namespace sxlib {

/// Where a child sits in its parent: one horizontal and one vertical value, joined with `|`. A part
/// that is left out centres.
enum class DockingAxis {
    Center = 0,

    Left = 0x01,
    HCenter = 0x02,
    Right = 0x03,

    Bottom = 0x10,
    VCenter = 0x20,
    Top = 0x30,
};

constexpr DockingAxis operator|(DockingAxis a, DockingAxis b)
{
    return static_cast<DockingAxis>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr DockingAxis operator&(DockingAxis a, DockingAxis b)
{
    return static_cast<DockingAxis>(static_cast<int>(a) & static_cast<int>(b));
}

/// The position of a centre-anchored child that is docked inside its parent and then moved by `offset`.
engine::Vec2 getRelativePos(engine::Size parent, engine::Size child, DockingAxis dock,
                            engine::Vec2 offset = {});
/// The same from the nodes' sizes, whatever their scale.
engine::Vec2 getRelativePos(const engine::Node* parent, const engine::Node* child, DockingAxis dock,
                            engine::Vec2 offset = {});

/// Whether a point of the world lies in the node's unscaled, unrotated box or on its edge.
bool containsPoint(const engine::Node* node, float x, float y);

/// A solid rectangle, anchored at its centre.
engine::Sprite* createRectangle(engine::Size size, engine::Color color, std::uint8_t opacity);
/// An empty node of that size, anchored at its centre.
engine::Node* createPlaceHolder(engine::Size size);
/// The language of the texts that labels show from now on, such as "ja"; until it is set, the system's.
void setTextLanguage(std::string language);
/// A text in the system font.
engine::Label* createTextLabel(const std::string& text, int fontSize, engine::Color color);
engine::Label* createTextLabel(const std::u16string& text, int fontSize, engine::Color color);
engine::Label* createTextLabelWithShadow(const std::string& text, int fontSize, engine::Color color,
                                         engine::Vec2 shadowOffset, engine::Rgba shadowColor);
/// A new sprite with the same picture, and nothing else of the original.
engine::Sprite* makeCloneSprite(const engine::Sprite* sprite);

/// Sets the opacity of a node and of all below it.
void setOpacityRecursively(engine::Node* node, std::uint8_t opacity);
/// Puts `newNode` at the position of `oldNode` in its parent, and removes `oldNode`.
void replaceNode(engine::Node* oldNode, engine::Node* newNode);

/// From counter-clockwise radians to the clockwise degrees of a node's rotation.
float toDegree(float radians);

constexpr engine::Vec2 toVec2(const plib::Point<float>& point)
{
    return {point.x, point.y};
}

constexpr plib::Point<float> toFloatPoint(engine::Vec2 vector)
{
    return {vector.x, vector.y};
}

/// Has `fn` called once on the main thread, in a later frame. May be called from any thread.
void scheduleFunc(const std::function<void()>& fn);

/// The last words of a process that ends on an uncaught exception.
void traceStack();

} // namespace sxlib
