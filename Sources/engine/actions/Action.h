#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// Something that happens to a node over time. Actions are values: they are built with the functions
/// of `engine::act`, nest freely, and one action may be given to any number of nodes, each of which
/// runs its own copy.
///
///     star->runAction(act::forever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)})));
class Action {
public:
    /// What a running action works on. Once it is stopped, no further part of the action happens.
    struct Target {
        Node& node;
        bool stopped = false;
    };
    /// The seconds that an action had no use for because it ended; nothing while it goes on.
    using Leftover = std::optional<float>;
    using Step = std::function<Leftover(Target&, float seconds)>;

    /// `step` keeps the action's progress in its own captures. An endless one never ends by itself.
    explicit Action(Step step, bool endless = false) : step(std::move(step)), endless(endless) {}

    Leftover advance(Target& target, float seconds) { return step(target, seconds); }
    /// Whether it goes on for ever, at least in part, as `forever` does: such an action is a node's
    /// manner, and not a change on its way to an end.
    bool isEndless() const { return endless; }

private:
    Step step;
    bool endless = false;
};

/// The actions. Times are seconds of frame time; all changes are linear, from whatever the node's
/// value is when the action's turn comes.
namespace act {

Action sequence(std::vector<Action> actions);
/// Runs the actions side by side, and ends with the longest.
Action together(std::vector<Action> actions);
Action forever(Action action);

Action wait(float seconds);
/// Moves add up with each other and with other changes of the position.
Action moveBy(float seconds, Vec2 displacement);
Action moveTo(float seconds, Vec2 position);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateBy(float seconds, float clockwiseDegrees);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action show();
Action hide();
Action call(std::function<void()> function);
Action removeSelf();

} // namespace act

} // namespace engine
