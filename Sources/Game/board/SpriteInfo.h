#pragma once

#include "plib/Point.h"

#include <array>
#include <cstdint>

// The board draws nothing, but it says how its paths look: one record for each sprite. Points are
// in cells. Directions count quarter turns anticlockwise: 0 right, 1 up, 2 left, 3 down.

enum PathSpriteKind : int {
    PATH_SPRITE_LINEAR = 0, ///< one cell long; direction 0 is horizontal and 1 vertical
    PATH_SPRITE_HALF = 1,   ///< the end of a path, which leads away in the direction
    PATH_SPRITE_CURVED = 2, ///< a corner with arms in the direction and a quarter turn further
};

enum GlowSpriteKind : int {
    GLOW_SPRITE_LINEAR = 0,   ///< a band of light that falls in the direction
    GLOW_SPRITE_ROUND = 1,    ///< outside a bend or beside an end; mirrored if `flip` is set
    GLOW_SPRITE_FRONTIER = 2, ///< beyond the end of a path
    GLOW_SPRITE_CURVED2 = 3,  ///< in a cell lit from two adjacent sides; the direction is its open corner
    GLOW_SPRITE_CURVED3 = 4,  ///< in a cell lit from three sides; the direction is its open side
    GLOW_SPRITE_CURVED4 = 5,  ///< in a cell lit from all sides
};

/// One piece of a path, or of the player's route.
struct PathSpriteInfo {
    std::array<std::int8_t, 4> info{};
    PathSpriteKind kind = PATH_SPRITE_LINEAR;
    plib::Point<float> point{};

    std::int8_t& direction() { return info[0]; }
    int direction() const { return info[0]; }

    /// The shape of a linear piece's upper or left side: 0 straight, 2 with a corner at both ends,
    /// 1 with one at the right or upper end only, 3 with one at the other end only.
    std::int8_t& type0() { return info[1]; }
    int type0() const { return info[1]; }

    /// The shape of the other side, for which 1 and 3 change places.
    std::int8_t& type1() { return info[2]; }
    int type1() const { return info[2]; }
};

/// One patch of the light that the paths throw on the cells beside them.
struct GlowSpriteInfo {
    std::array<std::int8_t, 4> info{};
    GlowSpriteKind kind = GLOW_SPRITE_LINEAR;
    plib::Point<float> point{};

    /// May be -1, which means the same as 3.
    std::int8_t& direction() { return info[0]; }
    int direction() const { return info[0]; }

    std::int8_t& flip() { return info[1]; }
    int flip() const { return info[1]; }
};
