#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// What an `InteractiveNode` does in each phase of a touch. Positions are world coordinates, and any of
/// the functions may be empty.
struct TouchHandler {
    using Callback = std::function<void(engine::Node*, engine::Vec2 position)>;

    TouchHandler() = default;
    /// A handler of taps alone.
    explicit TouchHandler(Callback onTap) : onFinished(std::move(onTap)) {}

    Callback onBegan;
    Callback onMoved;
    /// The touch ended on the node.
    Callback onFinished;
    /// It ended elsewhere, or was taken away.
    Callback onCanceled;
};
