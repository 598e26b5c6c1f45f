#pragma once

#include "Game/board/BoardTypes.h"
#include "plib/Point.h"

/// A star or a rune. One that was taken or has expired stays in the board's list, inactive.
struct ItemObject {
    static constexpr float FOREVER = -1;

    int id = 0; ///< its index in the board's list
    bool active = true;
    ItemType type = ITEM_STAR;
    plib::Point<float> position;
    float remaining = FOREVER; ///< seconds
    float lifetime = FOREVER;  ///< seconds
};
