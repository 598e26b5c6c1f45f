#pragma once

#include "Game/board/BoardTypes.h"
#include "plib/Point.h"

/// A gem or an item that the magnet pulls to the player, faster and faster.
struct FloatingObject {
    static constexpr float LONGEST_FLIGHT = 5;

    /// Flies towards `target` for `dt` seconds.
    void update(float dt, const plib::Point<float>& target);
    /// It has reached its target, or its time is up, which counts the same.
    bool hasArrived() const { return remaining < 0; }
    /// The key under which the board holds it.
    long long hash() const { return start.hash(); }

    FloatingObjectType type = FLOATING_GEM;
    float duration = LONGEST_FLIGHT;  ///< seconds
    float remaining = LONGEST_FLIGHT; ///< seconds
    plib::Point<float> position;
    plib::Point<float> start;
    int itemIndex = -1; ///< an item's id
};
