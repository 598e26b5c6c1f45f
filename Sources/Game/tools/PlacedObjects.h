#pragma once

#include "Game/board/BoardTypes.h"
#include "LibSxkit/Directions.h"
#include "plib/Point.h"

/// A plain path on an edge, or a bridge on a tile. A horizontal bridge connects along its top and
/// bottom sides, a vertical one along its left and right sides.
struct PlacedPath {
    int key = 0;
    plib::Point<float> pos;
    sxlib::Orientation orientation{};
};

/// An item on an edge.
struct PlacedItem {
    int key = 0;
    /// The seconds for which the item stays; 0 for ever.
    int value = 0;
    ItemType type{};
    plib::Point<float> pos;
    int orientation = 0;
};

/// A character on an edge.
struct PlacedChar {
    int key = 0;
    /// The variant of its look.
    int level = 0;
    CharacterType type{};
    plib::Point<float> pos;
    sxlib::QuadDirection direction{};
};
