/*
 * Returns references to constant tables that live as long as the process. The tables for planets
 * are indexed by `Planet`, and the two for the gold shop share one index.
 */
#include "Game/framework/AppConst.h"

const AppConst::PlanetTable<const char*>& AppConst::PlanetName()
{
    // A `PlanetTable` has a fixed size, so a new planet without an entry here still compiles and
    // gets null, or 0 in the tables of numbers.
    static constexpr PlanetTable<const char*> table{"MARS", "CERES", "ISON", "GJ504B", "PLUTO", "PLANET X"};
    return table;
}

const AppConst::PlanetTable<int>& AppConst::PlanetImage()
{
    static constexpr PlanetTable<int> table{7, 3, 0, 8, 6, 9};
    return table;
}

const AppConst::PlanetTable<int>& AppConst::PlanetStarCondition()
{
    // The steps are 36 stars up to PLUTO, then 111 for PLANET_X.
    static constexpr PlanetTable<int> table{0, 36, 72, 108, 144, 255};
    return table;
}

const AppConst::PlanetTable<int>& AppConst::PlanetStarMaxLevel()
{
    // The first five planets have 17 - `REGULAR_LEVELS` = 2 bonus levels each, and PLANET_X has
    // none.
    static constexpr PlanetTable<int> table{17, 17, 17, 17, 17, 15};
    return table;
}

const AppConst::PlanetTable<long long>& AppConst::PlanetTimeScoreMax()
{
    static constexpr PlanetTable<long long> table{100000, 110000, 120000, 130000, 140000, 150000};
    return table;
}

const std::array<int, 3>& AppConst::AchievementUnlockStar()
{
    // The size is deduced from the entries and must match the return type, so adding a threshold
    // means changing the header too.
    static constexpr std::array table{50, 150, 300};
    return table;
}

const std::array<int, 4>& AppConst::AchievementUnlockBridge()
{
    static constexpr std::array table{10, 100, 500, 1000};
    return table;
}

const std::array<int, 3>& AppConst::AchievementUnlockCubic()
{
    static constexpr std::array table{100, 1000, 5000};
    return table;
}

const std::array<int, 3>& AppConst::AchievementUnlockDead()
{
    static constexpr std::array table{10, 100, 1000};
    return table;
}

const std::array<const char*, 4>& AppConst::ItemIconPath()
{
    static constexpr std::array table{"icon_invisible.png", "icon_invincible.png", "icon_shield.png",
                                      "icon_cannon.png"};
    return table;
}

const std::array<int, 4>& AppConst::ItemIndexRedirection()
{
    static constexpr std::array table{1, 2, 3, 4};
    return table;
}

const std::array<int, 8>& AppConst::InappGoldPrice()
{
    static constexpr std::array table{1000, 2000, 4000, 7000, 10000, 20000, 40000, 100000};
    return table;
}

const std::array<int, 8>& AppConst::InappGoldAmount()
{
    // Entry i belongs to entry i of `InappGoldPrice`: index 2 pairs the price 4000 with the amount
    // 5000.
    static constexpr std::array table{1000, 2000, 5000, 10000, 20000, 50000, 200000, 1000000};
    return table;
}
