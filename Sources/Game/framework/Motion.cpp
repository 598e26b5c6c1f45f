/*
 * Computes the values that drive effects and wraps the engine's actions into short sequences and
 * endless loops. `along` serves effects that are stepped by progress, as `stamp` does for opacity
 * and scale; the action makers leave the timing to the engine.
 */
#include "Game/framework/Motion.h"

#include "plib/Point.h"
#include "plib/Random.h"

using engine::Action;
using engine::Node;
using engine::Vec2;
namespace act = engine::act;

namespace motion {

// Finds the leg that holds `progress` and rescales it to 0..1 within that leg. With legs ending at
// 0.4 and 1, a progress of 0.7 is (0.7 - 0.4) / 0.6, halfway through the second. `until` must not
// fall from leg to leg.
float along(float progress, float start, std::initializer_list<Leg> legs)
{
    Leg last{0, start};
    for (const Leg& leg : legs) {
        if (progress < leg.until)
            return leg.pace(last.value, leg.value, (progress - last.until) / (leg.until - last.until));
        last = leg;
    }
    return last.value;
}

void setOpacity(Node* node, float opacity)
{
    // The cast drops the fraction, and `opacity` must lie within 0 to 255 for it to be defined.
    sxlib::setOpacityRecursively(node, static_cast<std::uint8_t>(opacity));
}

void stamp(Node* node, float progress, float impact, float squashedScale)
{
    setOpacity(node, along(progress, 0, {{impact, engine::OPAQUE, plib::intpold}}));
    node->setScale(along(progress, 3, {{impact, squashedScale, plib::intpold}, {1, 1, plib::intpolu}}));
}

Vec2 polar(float radius, float radians)
{
    return sxlib::toVec2(plib::PolarPoint(radius, radians).toFloatPoint());
}

Vec2 jitter(float reach)
{
    return Vec2{plib::randf(2) - 1, plib::randf(2) - 1} * reach;
}

float randomUpTo(int base, unsigned spread)
{
    return static_cast<float>(base) + static_cast<float>(plib::rand(spread));
}

Node* addFleck(Node* parent, std::string_view frameName, float seconds, Vec2 displacement, Vec2 position)
{
    Node* fleck = addSprite(parent, frameName, position);
    // This only fades: unlike with `fadeAway`, the sprite stays a child until the caller removes
    // it.
    fleck->runAction(act::together({act::moveBy(seconds, displacement), act::fadeOut(seconds)}));
    return fleck;
}

Action fadeAway(float seconds)
{
    return act::sequence({act::fadeOut(seconds), act::removeSelf()});
}

Action removeAfter(float seconds)
{
    return act::sequence({act::wait(seconds), act::removeSelf()});
}

Action spin(float seconds, float clockwiseDegrees)
{
    return act::forever(act::rotateBy(seconds, clockwiseDegrees));
}

Action loop(std::vector<Action> actions)
{
    return act::forever(act::sequence(std::move(actions)));
}

Action bounce(float stepSeconds)
{
    // The last step sets the scale to 1, whatever it was before. `BOUNCE_STEPS` must match the
    // number of steps here.
    return act::sequence({act::scaleTo(stepSeconds, 1.1f), act::scaleTo(stepSeconds, 0.95f),
                          act::scaleTo(stepSeconds, 1.02f), act::scaleTo(stepSeconds, 1)});
}

} // namespace motion
