/*
 * Builds actions as closures that take a frame's seconds and answer with those they did not need,
 * or with nothing while they go on. Simple actions come from timed() and instant(); sequence() and
 * forever() spend the leftover on what comes next, so that no time is lost where one action ends
 * inside a frame. Progress and starting values live in the captures, so a copy of an unstarted
 * action starts afresh.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {

namespace {

using Leftover = Action::Leftover;
using Target = Action::Target;

/// Keeps rounding from costing a frame: six frames of 1/60 s do make 0.1 s.
constexpr float TIME_TOLERANCE = 1e-5f;

/// Calls `apply(node, progress)` on every frame, last with a progress of exactly 1.
template <class Apply>
Action timed(float duration, Apply apply)
{
    return Action([=, elapsed = 0.0](Target& target, float seconds) mutable -> Leftover {
        elapsed += seconds;
        // A duration of 0 never gets to the division, and ends on its first frame.
        if (elapsed < duration - TIME_TOLERANCE) {
            apply(target.node, static_cast<float>(elapsed / duration));
            return std::nullopt;
        }
        apply(target.node, 1.0f);
        // A duration of 0.1 in frames of 0.03 ends in the fourth with 0.02 left. The tolerance can
        // end it a little early, and the clamp keeps that from giving back negative time.
        return std::clamp(static_cast<float>(elapsed - duration), 0.0f, seconds);
    });
}

/// Takes a property of the node from its value at the start to `goal`.
template <class Value, class Get, class Set>
Action approach(float duration, Value goal, Get get, Set set)
{
    // The start is read on the first frame and not when the action is built, since earlier parts
    // of a sequence may still change it. Changes made from outside after that are overwritten.
    return timed(duration, [=, start = std::optional<Value>()](Node& node, float progress) mutable {
        if (!start)
            start = get(node);
        set(node, progress < 1 ? *start + (goal - *start) * progress : goal);
    });
}

/// Takes the node from its position at the start to `goalFrom(start)`. If something else moves the
/// node meanwhile, the rest of the way shifts with it.
template <class Goal>
Action travel(float duration, Goal goalFrom)
{
    struct Way {
        Vec2 start;
        Vec2 goal;
        Vec2 reached;
    };
    return timed(duration, [=, way = std::optional<Way>()](Node& node, float progress) mutable {
        const Vec2 position = node.getPosition();
        if (!way)
            way = Way{position, goalFrom(position), position};
        // On a way from 0 to 100, halfway at 50, a push to 60 makes it 10 to 110, and a progress
        // of 0.6 then gives 70.
        way->start += position - way->reached;
        way->goal += position - way->reached;
        way->reached = progress < 1 ? way->start + (way->goal - way->start) * progress : way->goal;
        node.setPosition(way->reached);
    });
}

template <class Effect>
Action instant(Effect effect)
{
    return Action([effect = std::move(effect)](Target& target, float seconds) -> Leftover {
        effect(target.node);
        return seconds;
    });
}

bool anyIsEndless(const std::vector<Action>& actions)
{
    // One endless part is enough: a sequence never gets past it, and together() waits for it.
    return std::ranges::any_of(actions, &Action::isEndless);
}

} // namespace

Action sequence(std::vector<Action> actions)
{
    const bool endless = anyIsEndless(actions);
    return Action(
        [actions = std::move(actions), current = std::size_t{0}](Target& target, float seconds) mutable {
            Leftover leftover = seconds;
            // A part that ends hands its leftover to the next in the same frame; an empty list
            // gives all the seconds back.
            while (leftover && current < actions.size() && !target.stopped) {
                leftover = actions[current].advance(target, *leftover);
                if (leftover)
                    ++current;
            }
            return leftover;
        },
        endless);
}

Action together(std::vector<Action> actions)
{
    const bool endless = anyIsEndless(actions);
    return Action(
        [unfinished = std::move(actions)](Target& target, float seconds) mutable {
            float least = seconds;
            for (auto action = unfinished.begin(); action != unfinished.end() && !target.stopped;) {
                if (const Leftover leftover = action->advance(target, seconds)) {
                    // The part that ends last leaves least: of 0.03 and 0.02, only 0.02 is free
                    // for what follows.
                    least = std::min(least, *leftover);
                    action = unfinished.erase(action);
                } else {
                    ++action;
                }
            }
            return unfinished.empty() ? Leftover(least) : std::nullopt;
        },
        endless);
}

Action forever(Action action)
{
    // `fresh` is never advanced, so each round starts from an unstarted copy.
    return Action(
        [fresh = action, round = action](Target& target, float seconds) mutable -> Leftover {
            while (!target.stopped) {
                const Leftover leftover = round.advance(target, seconds);
                if (!leftover)
                    break;
                round = fresh;
                // A round that takes no time would never use the frame up.
                if (*leftover >= seconds)
                    break;
                // A round of 0.03 in a frame of 0.1 runs three times and goes 0.01 into a fourth.
                seconds = *leftover;
            }
            return std::nullopt;
        },
        true);
}

Action wait(float seconds)
{
    return timed(seconds, [](Node&, float) {});
}

Action moveBy(float seconds, Vec2 displacement)
{
    return travel(seconds, [displacement](Vec2 start) { return start + displacement; });
}

Action moveTo(float seconds, Vec2 position)
{
    // The shift in travel() applies here as well, so the node ends elsewhere if something else
    // moves it on the way.
    return travel(seconds, [position](Vec2) { return position; });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return approach(
        seconds, Vec2(scaleX, scaleY), [](Node& node) { return Vec2(node.getScaleX(), node.getScaleY()); },
        [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

Action rotateBy(float seconds, float clockwiseDegrees)
{
    return timed(seconds, [=, start = std::optional<float>()](Node& node, float progress) mutable {
        // Whole turns are dropped, or an endless spin would lose its precision.
        if (!start)
            start = std::fmod(node.getRotation(), FULL_TURN);
        // Set from the action's own start, so that two rotations side by side do not add up as
        // moves do; the one that runs later in the frame wins.
        node.setRotation(*start + clockwiseDegrees * progress);
    });
}

Action fadeTo(float seconds, std::uint8_t opacity)
{
    // Works in float and rounds only what it sets: halfway from 255 to 0 is 127.5, which sets 128.
    return approach(
        seconds, static_cast<float>(opacity),
        [](Node& node) { return static_cast<float>(node.getOpacity()); },
        [](Node& node, float value) { node.setOpacity(static_cast<std::uint8_t>(std::lround(value))); });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, OPAQUE);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> function)
{
    return instant([function = std::move(function)](Node&) { function(); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

} // namespace engine::act
