/*
 * Keeps the player's records in memory and moves them to and from the save file. Loading either
 * parses the file's text or installs and saves defaults, and only then raises the `loaded` flag.
 * Records are looked up by a key packed from planet and level, with fallbacks for levels that have
 * none. The total star count is cached, so whatever changes star records must reset it.
 */
#include "Game/framework/LocalData.h"

#include "Game/framework/AppConst.h"
#include "plib/MiniPoint.h"

#include <algorithm>
#include <limits>

namespace {

// Stands for a missing record, in milliseconds: 1000 seconds.
constexpr long long NO_TIME = 1'000'000;

int keyOf(int planet, int level)
{
    return plib::MiniPoint(static_cast<short>(planet), static_cast<short>(level)).hash();
}

template <class T>
T valueOr(const plib::DynamicMap<int>& map, int key, T fallback)
{
    return map.contains(key) ? map.at(key).cast<T>() : fallback;
}

// Erases first, so that the insert meets no older value under the key.
void replace(plib::DynamicMap<int>& map, int key, const plib::Dynamic& value)
{
    map.erase(key);
    map.insert(key, value);
}

// Negative records count as no stars, so they cannot lower a sum.
int starsOf(const plib::Dynamic& starRecord)
{
    return std::max(starRecord.cast<int>(), 0);
}

/// A file may hold any number, the largest too.
void increase(int& counter)
{
    if (counter < std::numeric_limits<int>::max())
        ++counter;
}

} // namespace

LocalData* LocalData::instance()
{
    static LocalData data;
    return &data;
}

void LocalData::load()
{
    loaded = false;
    const auto read = [this](const char* text) {
        adopt(Records::parse(text));
        // Must come after the records are in place: the release store pairs with the acquire in
        // `isLoaded`, so a thread that sees true also sees the records.
        loaded.store(true, std::memory_order_release);
    };
    const auto startAfresh = [this] {
        setDefault();
        save();
        loaded.store(true, std::memory_order_release);
    };
    file.load(read, startAfresh);
}

void LocalData::save()
{
    file.save(records.serialize());
}

void LocalData::setDefault()
{
    // Flags and counters go too, being part of the records; the sign-in and network states stay.
    adopt({});
}

void LocalData::adopt(Records replacement)
{
    records = std::move(replacement);
    // The cached count belongs to the replaced records.
    starCountCache.reset();
}

int LocalData::getRecordStar(int planet, int level) const
{
    return valueOr<int>(records.recordStar, keyOf(planet, level), RECORD_NEVER_PLAYED);
}

void LocalData::setRecordStar(int planet, int level, int value)
{
    replace(records.recordStar, keyOf(planet, level), value);
    starCountCache.reset();
}

long long LocalData::getRecordTime(int planet, int level) const
{
    // The type of `NO_TIME` makes this read a `long long`.
    return valueOr(records.recordTime, keyOf(planet, level), NO_TIME);
}

void LocalData::setRecordTime(int planet, int level, long long ms)
{
    // Within what a file may hold, or the next start would drop it. A time beyond either end scores
    // as the end does.
    replace(records.recordTime, keyOf(planet, level), std::clamp(ms, 0LL, Records::LONGEST_TIME_MS));
}

int LocalData::getStarCount() const
{
    // An empty optional means not yet counted, which differs from a counted total of 0.
    if (!starCountCache) {
        starCountCache = 0;
        for (const auto& [key, record] : records.recordStar)
            *starCountCache += starsOf(record);
    }
    return *starCountCache;
}

int LocalData::getStarCount(int planet) const
{
    int count = 0;
    // The key converts back to its point, whose `x` is the planet given to `keyOf`. This count is
    // not cached and walks all records.
    for (const auto& [key, record] : records.recordStar)
        if (plib::MiniPoint(key).x == planet)
            count += starsOf(record);
    return count;
}

ScoreData LocalData::getScore(int planet, int level) const
{
    return {getRecordStar(planet, level), planet, getRecordTime(planet, level)};
}

int LocalData::getScore(int planet) const
{
    int sum = 0;
    // Levels without a record take part as well, scored from the fallback star record and time.
    for (int level = 0; level < AppConst::PlanetStarMaxLevel().at(planet); ++level)
        sum += getScore(planet, level).total;
    return sum;
}

bool LocalData::getAchievementFlag(int i) const
{
    return records.achievementFlags.get(i);
}

void LocalData::setAchievementFlag(int i)
{
    records.achievementFlags.set(i);
}

bool LocalData::getLocalFlag(int i) const
{
    return records.localFlags.get(i);
}

void LocalData::setLocalFlag(int i)
{
    records.localFlags.set(i);
}

void LocalData::increaseBridgeRotateCount()
{
    increase(records.bridgeRotateCount);
}

void LocalData::increaseCubicCount()
{
    increase(records.cubicCount);
}

void LocalData::increaseDeadCount()
{
    increase(records.deadCount);
}

void LocalData::increaseClearCount()
{
    increase(records.clearCount);
}
