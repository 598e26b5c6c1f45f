/*
 * Decides whether an achievement is newly earned by comparing the stored counters and star records
 * with the thresholds in AppConst, then sets its flag and reports it through the plugin. The range
 * check runs the single check on each id, and the stored flag keeps an achievement from being
 * reported twice.
 */
#include "Game/framework/Helper.h"

#include "BuildSettings.h"
#include "Game/framework/AppConst.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Plugin.h"

static_assert(settings::ACHIEVEMENT_IDS.size() == ACHIEVEMENT_COUNT);
static_assert(settings::LEADERBOARD_IDS.size() == AppConst::PLANET_COUNT);

namespace {

bool isPlanetCleared(const LocalData& data, int planet)
{
    for (int level = 0; level < AppConst::PlanetStarMaxLevel().at(planet); ++level)
        if (!isCleared(data.getRecordStar(planet, level)))
            return false;
    return true;
}

// The tests rely on the order of the ids: a `<=` covers only what the lines above have not
// returned for. The distance from a group's first id is the index in its table, so
// ACHIEVEMENT_STARS_50 reads entry 0.
bool isMet(const LocalData& data, int id)
{
    // The first two are met by the very event that has them checked.
    if (id <= ACHIEVEMENT_FIRST_SKIP)
        return true;
    if (id <= ACHIEVEMENT_STARS_300)
        return data.getStarCount() >= AppConst::AchievementUnlockStar().at(id - ACHIEVEMENT_STARS_50);
    if (id <= ACHIEVEMENT_BRIDGES_1000)
        return data.getBridgeRotateCount() >=
               AppConst::AchievementUnlockBridge().at(id - ACHIEVEMENT_BRIDGES_10);
    if (id <= ACHIEVEMENT_GEMS_5000)
        return data.getCubicCount() >= AppConst::AchievementUnlockCubic().at(id - ACHIEVEMENT_GEMS_100);
    if (id <= ACHIEVEMENT_PLUTO_CLEARED)
        return isPlanetCleared(data, id - ACHIEVEMENT_MARS_CLEARED);
    if (id == ACHIEVEMENT_PLANET_X_OPENED)
        return data.getStarCount() >= AppConst::PlanetStarCondition().back();
    if (id <= ACHIEVEMENT_DEATHS_1000)
        return data.getDeadCount() >= AppConst::AchievementUnlockDead().at(id - ACHIEVEMENT_DEATHS_10);
    return false;
}

} // namespace

bool Helper::checkAchievement(int id)
{
    LocalData& data = *LocalData::instance();
    if (data.getAchievementFlag(id) || !isMet(data, id))
        return false;

    data.setAchievementFlag(id);
    plugin::helper::registerAchievement(settings::ACHIEVEMENT_IDS.at(id));
    return true;
}

bool Helper::checkAchievements(int first, int last)
{
    bool unlocked = false;
    // `|=` does not short-circuit, so an unlock does not keep later ids from being checked.
    for (int id = first; id <= last; ++id)
        unlocked |= checkAchievement(id);
    return unlocked;
}
