#pragma once

#include "Game/framework/Placement.h"
#include "engine/scene/Node.h"
#include "plib/Numeric.h"

#include <initializer_list>
#include <numbers>
#include <string_view>

/// The few words in which the scenes' effects are written.
namespace motion {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr std::uint8_t HALF_OPAQUE = 128;

/// One leg of a curve: by the progress `until`, the value has come to `value`.
struct Leg {
    float until = 1;
    float value = 0;
    float (*pace)(float from, float to, float t) = plib::intpol;
};

/// The value at `progress` of a curve that begins at `start`, and rests after its last leg.
float along(float progress, float start, std::initializer_list<Leg> legs);

/// Gives a node and all below it an opacity that a curve has computed.
void setOpacity(engine::Node* node, float opacity);

/// One step of a stamp: the node drops in, is squashed at the progress `impact`, and recovers.
void stamp(engine::Node* node, float progress, float impact, float squashedScale);

engine::Vec2 polar(float radius, float radians);
/// A random displacement of at most `reach` on each axis.
engine::Vec2 jitter(float reach);
/// `base` and a random whole number up to `spread`.
float randomUpTo(int base, unsigned spread);

/// Adds a sprite that flies off from `position` and fades on its way.
engine::Node* addFleck(engine::Node* parent, std::string_view frameName, float seconds,
                       engine::Vec2 displacement, engine::Vec2 position = {});

engine::Action fadeAway(float seconds);
engine::Action removeAfter(float seconds);
engine::Action spin(float seconds, float clockwiseDegrees);
engine::Action loop(std::vector<engine::Action> actions);
/// A little jolt of the size, in `BOUNCE_STEPS` steps.
engine::Action bounce(float stepSeconds = 0.1f);
inline constexpr int BOUNCE_STEPS = 4;

} // namespace motion
