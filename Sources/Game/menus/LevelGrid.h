#pragma once

#include "LibSxkit/Button.h"
#include "LibSxkit/Panel.h"

#include <functional>

/// A planet's levels as the records have them: three rows of five, and the bonus levels below.
namespace level_grid {

/// Plus the level: the grid's interactive children.
inline constexpr int CELL = 1300000;

/// A regular level opens when the one before is cleared or skipped, and a bonus level when the planet
/// has as many stars as all the levels before it hold.
bool isLevelOpen(int planet, int level);

/// `onClickOf` gives what a tap on an open level does.
Panel* create(int planet, const std::function<sxlib::Button::Callback(int level)>& onClickOf);

} // namespace level_grid
