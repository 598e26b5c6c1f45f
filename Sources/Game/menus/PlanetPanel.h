#pragma once

#include "LibSxkit/Panel.h"

/// One item of the level choice's carousel: a planet with its name, and its stars or what it takes to
/// open it.
namespace planet_panel {

inline constexpr engine::Size SIZE{500, 650};
/// Where the planet rests in the panel.
inline constexpr engine::Vec2 HOME{250, 405};
/// How much of its size a planet has while another is in the middle of the carousel.
inline constexpr float ASIDE_SHARE = 0.5f;

/// The one interactive child, over the whole panel. It is touchable if the planet is unlocked.
inline constexpr int BUTTON = 1300000;

/// The marked nodes.
enum Part : int {
    HANDLE = 1310000, ///< Holds all the planet's pictures, to move and scale them together.
    FRONT = 1320000,
    GLOW = 1330000, ///< Unlocked planets only.
    NAME = 1340000,
    TEXT_BOX = 1350000,
};

/// The tags of what only one planet has on its handle, and only while it is unlocked.
enum Extra : int {
    FIRST_MOON = 1300000,
    SECOND_MOON = 1310000,
    BEACON = 1320000,
};

Panel* create(int planet, bool unlocked);

/// The scale at which a handle or an extra has its ordinary size.
float getBaseScale(const engine::Node* node);

} // namespace planet_panel
