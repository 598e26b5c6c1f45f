#pragma once

#include <array>

/// The game's fixed tables. Index them with `at`.
class AppConst {
public:
    enum Planet : int { MARS, CERES, ISON, GJ504B, PLUTO, PLANET_X };
    static constexpr int PLANET_COUNT = PLANET_X + 1;
    /// The levels of a planet that open one after the other. Those after them are bonus levels.
    static constexpr int REGULAR_LEVELS = 15;

    /// One entry for each planet, in the order in which the planets open.
    template <class T>
    using PlanetTable = std::array<T, PLANET_COUNT>;

    AppConst() = delete;

    static const PlanetTable<const char*>& PlanetName();
    /// The number that the planet carries in the names of its sprite frames.
    static const PlanetTable<int>& PlanetImage();
    /// The total of stars from which the planet is open.
    static const PlanetTable<int>& PlanetStarCondition();
    /// The number of the planet's levels.
    static const PlanetTable<int>& PlanetStarMaxLevel();
    /// The time budget of a level, in milliseconds.
    static const PlanetTable<long long>& PlanetTimeScoreMax();

    // The thresholds of the achievements for stars, bridge turns, gems and deaths.
    static const std::array<int, 3>& AchievementUnlockStar();
    static const std::array<int, 4>& AchievementUnlockBridge();
    static const std::array<int, 3>& AchievementUnlockCubic();
    static const std::array<int, 3>& AchievementUnlockDead();

    // The buff items: invisible, invincible, shield and cannon.
    static const std::array<const char*, 4>& ItemIconPath();
    static const std::array<int, 4>& ItemIndexRedirection();

    // The offers of the gold shop.
    static const std::array<int, 8>& InappGoldPrice();
    static const std::array<int, 8>& InappGoldAmount();
};
