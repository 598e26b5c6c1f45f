#pragma once

#include "Resources/maps/Level.h"

#include <string_view>

// What every level must keep to, beyond being winnable.

namespace levels {

/// A line for each rule that the level breaks by itself.
std::vector<std::string> findBrokenRules(const Level& level);

/// Whether the two have the same paths, also when mirrored or shifted.
bool haveSamePaths(const Level& one, const Level& other);

/// Empty for a kind that no level may use.
std::string_view nameOfEnemy(CharacterType type);
/// "(x, y)", in cells from the lower left corner.
std::string describe(const PlayBoard::Point& place);

} // namespace levels
