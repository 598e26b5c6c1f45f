#pragma once

#include "plib/DynamicMap.h"
#include "plib/Hash.h"

/// The parameters that one scene leaves for the next, since scene factories take no arguments. All
/// values are ints. Inserting a key twice throws, so writers clear the map or erase the key first.
class SharedData : public plib::DynamicMap<int> {
public:
    /// The planet of a normal level. While it is set, the level choice opens on that planet's grid.
    static constexpr int CATEGORY = nameHash("category");
    /// The level on its planet, or the tutorial map, from 0.
    static constexpr int INDEX = nameHash("index");
    /// A `PlayMode`.
    static constexpr int PLAYMODE = nameHash("playmode");

    static SharedData* instance();
};

enum PlayMode : int {
    PLAYMODE_TUTORIAL = 0,
    PLAYMODE_LEVEL = 1,
};
