#include "Game/framework/Records.h"

#include "Game/framework/AppConst.h"
#include "Game/framework/Base64.h"
#include "Game/framework/StarRecord.h"
#include "engine/log/Log.h"
#include "plib/MiniPoint.h"

#include <vector>

namespace {

constexpr int STARS_KEY = nameHash("record_star");
constexpr int TIMES_KEY = nameHash("record_time");
constexpr int ACHIEVEMENTS_KEY = nameHash("tutorial");
constexpr int LOCAL_FLAGS_KEY = nameHash("flag");
constexpr int VERSION_KEY = nameHash("version");

constexpr std::pair<int, int Records::*> COUNTERS[] = {
    {nameHash("count_bridgerotate"), &Records::bridgeRotateCount},
    {nameHash("count_cubic"), &Records::cubicCount},
    {nameHash("count_dead"), &Records::deadCount},
    {nameHash("count_clear"), &Records::clearCount},
};

constexpr int FIRST_VERSION = 1;
/// In version 1, the achievement word's bits from this one up were the one-time flags.
constexpr int FIRST_V1_LOCAL_FLAG = 58;

std::string packMap(const plib::DynamicMap<int>& map)
{
    const std::string text = map.serialize();
    return base64::encode(text.data(), static_cast<unsigned>(text.size()), false);
}

/// Whether the key is that of a level of the game. A record of any other would count in the totals
/// while no planet showed it.
bool isLevelKey(int key)
{
    const plib::MiniPoint level(key);
    return level.x >= 0 && level.x < AppConst::PLANET_COUNT && level.y >= 0 &&
           level.y < AppConst::PlanetStarMaxLevel()[level.x];
}

/// Throws unless every key of the map is a level's and every value a `T`.
template <class T>
plib::DynamicMap<int> unpackMap(const plib::Dynamic& packed)
{
    plib::DynamicMap<int> map;
    map.deserialize(base64::decode_strict(packed.cast<std::string>(), false).c_str());
    for (const auto& [level, value] : map) {
        if (!isLevelKey(level))
            throw plib::error("Records::parse() record of no level.");
        value.template cast<T>();
    }
    return map;
}

void checkStars(const plib::DynamicMap<int>& stars)
{
    for (const auto& [level, value] : stars)
        if (value.cast<int>() < RECORD_STARTED || value.cast<int>() > RECORD_ALL_STARS)
            throw plib::error("Records::parse() star record is not valid.");
}

/// Earlier builds timed a level on the wall clock, so that a clock set back or forward during the
/// level stored a time below 0 or beyond the longest. No clear took that time, so it is dropped, and
/// the level keeps its stars. Brought to 0, it would earn the whole time bonus, and no real clear
/// with as many stars could ever beat it.
void dropTimesThatNoClearCanHave(plib::DynamicMap<int>& times)
{
    std::vector<int> dropped;
    for (const auto& [level, value] : times) {
        const long long ms = value.cast<long long>();
        if (ms >= 0 && ms <= Records::LONGEST_TIME_MS)
            continue;
        const plib::MiniPoint where(level);
        engine::log("Records: the best time of planet %d, level %d, %lld ms, is one that no clear can have: "
                    "it is dropped, and the level keeps its stars.",
                    where.x, where.y, ms);
        dropped.push_back(level);
    }
    for (const int level : dropped)
        times.erase(level);
}

} // namespace

Records Records::parse(const char* text)
{
    plib::DynamicMap<int> entries;
    entries.deserialize(text);

    Records records;
    records.recordStar = unpackMap<int>(entries.at(STARS_KEY));
    checkStars(records.recordStar);
    records.recordTime = unpackMap<long long>(entries.at(TIMES_KEY));
    records.achievementFlags.deserialize(entries.at(ACHIEVEMENTS_KEY).cast<long long>());
    for (const auto& [key, counter] : COUNTERS)
        records.*counter = entries.at(key).cast<int>();

    records.version = entries.contains(VERSION_KEY) ? entries.at(VERSION_KEY).cast<int>() : FIRST_VERSION;
    if (records.version < FIRST_VERSION)
        throw plib::error("Records::parse() version is not valid.");
    if (records.version > FIRST_VERSION)
        records.localFlags.deserialize(entries.at(LOCAL_FLAGS_KEY).cast<long long>());
    else
        records.migrate_v1();
    // Last, so that only a file that is taken in has its times dropped.
    dropTimesThatNoClearCanHave(records.recordTime);
    return records;
}

std::string Records::serialize() const
{
    plib::DynamicMap<int> entries;
    entries.insert(STARS_KEY, packMap(recordStar));
    entries.insert(TIMES_KEY, packMap(recordTime));
    entries.insert(ACHIEVEMENTS_KEY, achievementFlags.serialize());
    entries.insert(LOCAL_FLAGS_KEY, localFlags.serialize());
    entries.insert(VERSION_KEY, version);
    for (const auto& [key, counter] : COUNTERS)
        entries.insert(key, this->*counter);
    return entries.serialize();
}

void Records::migrate_v1()
{
    localFlags = {};
    for (int bit = FIRST_V1_LOCAL_FLAG; bit < achievementFlags.length(); ++bit) {
        localFlags.set(bit, achievementFlags.get(bit));
        achievementFlags.clear(bit);
    }
    version = CURRENT_VERSION;
}
