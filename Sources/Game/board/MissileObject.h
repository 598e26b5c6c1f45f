#pragma once

#include "Game/board/BoardTypes.h"
#include "plib/Point.h"

/// A shot or a mine of the player. It ignores the paths, and banishes every enemy that it meets.
struct MissileObject {
    explicit MissileObject(int owner) : id(counter++), owner(owner) {}

    /// Never reset, so that an id is unique for as long as the program runs.
    static inline int counter = 0;

    int id = 0;
    int owner = 0; ///< the id of the character that fired it
    MissileType type = MISSILE_SHOT;
    float remaining = 0; ///< seconds
    float size = 0.5f;
    plib::Point<float> position;
    plib::Point<float> velocity; ///< cells per second
};
