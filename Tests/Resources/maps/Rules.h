#pragma once

#include "Resources/maps/Level.h"

#include <string_view>

// What every level must keep to, beyond being winnable.

namespace levels {

/// The enemies that the play scene draws, and the planet that brings each in.
struct EnemyKind {
    CharacterType type = CHAR_WALKER;
    std::string_view name;
    int firstPlanet = 0;
};

constexpr EnemyKind ENEMY_KINDS[] = {
    {CHAR_WALKER, "walker", 0},   {CHAR_TURNER, "turner", 0},
    {CHAR_PHANTOM, "phantom", 1}, {CHAR_LINE_ATTACKER, "line attacker", 2},
    {CHAR_RUNNER, "runner", 3},   {CHAR_BRIDGE_TURNER, "bridge turner", 3},
    {CHAR_FREEZER, "freezer", 4},
};
constexpr int FIRST_PLANET_WITH_WRAPS = 1;

/// A line for each rule that the level breaks by itself.
std::vector<std::string> findBrokenRules(const Level& level);

/// Whether the two have the same paths, also when mirrored or shifted.
bool haveSamePaths(const Level& one, const Level& other);

/// Empty for a kind that no level may use.
std::string_view nameOfEnemy(CharacterType type);
/// "(x, y)", in cells from the lower left corner.
std::string describe(const PlayBoard::Point& place);

} // namespace levels
