/*
 * Fills a records object through chained calls, the larger steps being built on the one that sets
 * a single level.
 */
#include "support/Progress.h"

#include "Game/framework/Achievement.h"
#include "Game/framework/AppConst.h"
#include "Game/framework/StarRecord.h"

#include <algorithm>

namespace test {
namespace {

int keyOf(int planet, int level)
{
    // Level 7 of planet 1 gives 7 * 65536 + 1 = 458753.
    return level * 65536 + planet;
}

} // namespace

Progress::Progress()
{
    records.achievementFlags.set(ACHIEVEMENT_TUTORIAL);
}

Progress& Progress::level(int planet, int level, int record)
{
    const int key = keyOf(planet, level);
    // Both old entries go first, so a level that is set again to something less than a clear keeps
    // no clear time.
    records.recordStar.erase(key);
    records.recordTime.erase(key);
    records.recordStar.insert(key, record);
    if (isCleared(record))
        records.recordTime.insert(key, CLEAR_MS);
    return *this;
}

Progress& Progress::planetStars(int planet, int stars)
{
    // Seven stars give levels 0, 1 and 2 the records 3, 3 and 1. Later levels stay as they were.
    for (int index = 0; stars > 0; ++index, stars -= RECORD_ALL_STARS)
        level(planet, index, std::min<int>(stars, RECORD_ALL_STARS));
    return *this;
}

Progress& Progress::totalStars(int stars)
{
    for (int planet = 0; stars > 0; ++planet) {
        const int share = std::min(stars, RECORD_ALL_STARS * AppConst::PlanetStarMaxLevel().at(planet));
        planetStars(planet, share);
        stars -= share;
    }
    return *this;
}

Progress& Progress::clears(int count)
{
    records.clearCount = count;
    return *this;
}

int starRecordOf(const Records& records, int planet, int level)
{
    const int key = keyOf(planet, level);
    return records.recordStar.contains(key) ? records.recordStar.at(key).cast<int>() : RECORD_NEVER_PLAYED;
}

} // namespace test
