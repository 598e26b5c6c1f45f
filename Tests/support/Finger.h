#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

// These need no harness, so they also serve in the real frame loop.
namespace test {

/// The middle of a node's box, on the screen.
inline engine::Vec2 middleOf(const engine::Node& node)
{
    return node.toWorld(node.getSize().center());
}

/// Puts the first finger down on the middle of a node, and lifts it.
inline void tap(const engine::Node& node)
{
    const engine::Touch touch{0, middleOf(node)};
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
        engine::input().dispatchTouch(phase, touch);
}

} // namespace test
