/*
 * Checks how a level's result becomes points, how records add up to stars and planet scores, and
 * when achievements unlock. `LocalData` holds the records and counters, `ScoreData` turns stars
 * and time into points, and `Helper::checkAchievement` reads the shared `LocalData` instance and
 * reports an unlock to the peer. The achievement tests therefore reset that instance and swap in a
 * recording peer before they count anything.
 */
#include "BuildSettings.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "support/LogCapture.h"
#include "support/RecordingPeer.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreData, AddsStarsAndTimeLeft)
{
    // A star is worth 1000 points, and each full 100 ms left another point. The limit is 100
    // seconds on planet 0, 130 on planet 3 and 150 on planet 5: 45678 ms on planet 0 leave 54322,
    // which gives 543. A result of -1 earns time but no stars; 0, -2 and -3 earn nothing. Cut to
    // 32 bits, 2^32 + 5000 would pass for 5 seconds and earn 950.
    const struct {
        int stars, planet;
        long long ms;
        int total, time, star;
    } cases[] = {
        {3, 0, 45678, 3543, 543, 3000},
        {3, 0, 123456, 3000, 0, 3000},
        {1, 0, 100099, 1000, 0, 1000},
        {2, 3, 0, 3300, 1300, 2000},
        {-1, 5, 100000, 500, 500, 0},
        {-1, 5, 149950, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {-2, 0, 0, 0, 0, 0},
        {-3, 0, 0, 0, 0, 0},
        // No time wraps, and none below zero earns more than a clear in no time.
        {1, 0, LLONG_MIN, 2000, 1000, 1000},
        {3, 0, -2'000'000'000, 4000, 1000, 3000},
        {3, 0, -1, 4000, 1000, 3000},
        {3, 0, (1LL << 32) + 5000, 3000, 0, 3000},
        {3, 0, (1LL << 32) - 900'000, 3000, 0, 3000},
        {3, 5, INT_MAX, 3000, 0, 3000},
        {-1, 5, INT_MAX, 0, 0, 0},
        {1, 0, LLONG_MAX, 1000, 0, 1000},
    };
    for (const auto& row : cases) {
        const ScoreData score(row.stars, row.planet, row.ms);
        EXPECT_EQ(std::tie(score.total, score.timeScore, score.starScore),
                  std::tie(row.total, row.time, row.star))
            << row.stars << " stars in " << row.ms;
    }
    EXPECT_THROW(ScoreData(0, 6, 0), std::out_of_range);
}

TEST(LocalData, CountsOnlyStarsAndFollowsEveryChange)
{
    LocalData data;
    data.setRecordStar(0, 1, RECORD_STARTED);
    data.setRecordStar(1, 2, RECORD_NO_STARS);
    data.setRecordStar(1, 0, 3);
    data.setRecordStar(2, 1, 2);
    EXPECT_EQ(data.getStarCount(), 5);
    EXPECT_EQ(data.getStarCount(1), 3);
    EXPECT_EQ(data.getStarCount(2), 2);

    // The new value replaces the old one in the sum: 5 - 2 + 3 = 6.
    data.setRecordStar(2, 1, 3);
    EXPECT_EQ(data.getStarCount(), 6);
    data.setDefault();
    EXPECT_EQ(data.getStarCount(), 0);
}

TEST(LocalData, KeepsATimeWithinWhatAFileMayHoldAndScoresItTheSame)
{
    LocalData data;
    data.setRecordStar(0, 0, 3);
    for (const auto& [ms, kept] : {std::pair(-5LL, 0LL), std::pair(0LL, 0LL), std::pair(45678LL, 45678LL),
                                   std::pair(Records::LONGEST_TIME_MS, Records::LONGEST_TIME_MS),
                                   std::pair(1LL << 40, Records::LONGEST_TIME_MS)}) {
        // The points are worked out from the time as given, before it is stored. Limiting the
        // stored time to the range from 0 to `LONGEST_TIME_MS` must not change them.
        const int total = ScoreData(3, 0, ms).total;
        data.setRecordTime(0, 0, ms);
        EXPECT_EQ(data.getRecordTime(0, 0), kept) << ms;
        EXPECT_EQ(data.getScore(0, 0).total, total) << ms;
    }
}

TEST(LocalData, SumsAPlanetOverItsOwnLevels)
{
    LocalData data;
    // Twenty levels are written for each planet, but only its own count: 17 on planet 0 and 15 on
    // planet 5.
    for (const int planet : {0, 5})
        for (int level = 0; level < 20; ++level)
            data.setRecordStar(planet, level, 1);
    data.setRecordTime(0, 16, 99000);
    // The later time replaces the earlier one, so planet 0 has 17 * 1000 + 543 points. Levels
    // without a recorded time add none for time, though a time of 0 would add 1000.
    data.setRecordTime(0, 16, 45678);
    EXPECT_EQ(data.getScore(0), 17543);
    EXPECT_EQ(data.getScore(5), 15000);
}

// `data` refers to the one instance that `Helper` also reads, so it is reset for each test. `peer`
// is a member and is therefore ready when the constructor's body passes it on.
class Achievements : public testing::Test {
protected:
    Achievements()
    {
        plugin::setPeer(peer);
        data.setDefault();
    }

    /// It is unlocked and reported now, and only this once.
    void expectUnlocks(int id)
    {
        peer->signals.clear();
        EXPECT_TRUE(Helper::checkAchievement(id)) << id;
        EXPECT_FALSE(Helper::checkAchievement(id)) << id;
        EXPECT_TRUE(data.getAchievementFlag(id)) << id;
        EXPECT_EQ(peer->sent(2040),
                  std::vector{std::string("action=1 key=") + settings::ACHIEVEMENT_IDS.at(id)});
    }

    test::LogCapture quiet;
    LocalData& data = *LocalData::instance();
    std::shared_ptr<test::RecordingPeer> peer = std::make_shared<test::RecordingPeer>();
};

// Adds exactly one star to the total, filling three per level and 17 levels per planet. With 52
// earned, 52 / 3 = 17 gives planet 1, level 0, and 52 % 3 + 1 raises it from one star to two.
void earnStar(LocalData& data)
{
    const int earned = data.getStarCount();
    data.setRecordStar(earned / 3 / 17, earned / 3 % 17, earned % 3 + 1);
}

TEST_F(Achievements, CountingOnesUnlockExactlyAtTheirThreshold)
{
    const struct {
        std::function<void(LocalData&)> advance;
        // Maps an achievement's number to the count that unlocks it. A threshold of 0 unlocks at
        // the first check, without any progress. The 255 stars of number 17 are the first five
        // planets complete: 5 * 17 * 3.
        std::map<int, int> thresholds;
    } kinds[] = {
        {[](LocalData&) {}, {{0, 0}, {1, 0}}},
        {earnStar, {{2, 50}, {3, 150}, {4, 300}, {17, 255}}},
        {&LocalData::increaseBridgeRotateCount, {{5, 10}, {6, 100}, {7, 500}, {8, 1000}}},
        {&LocalData::increaseCubicCount, {{9, 100}, {10, 1000}, {11, 5000}}},
        {&LocalData::increaseDeadCount, {{18, 10}, {19, 100}, {20, 1000}}},
    };
    for (const auto& [advance, thresholds] : kinds) {
        for (const auto& [id, threshold] : thresholds) {
            data.setDefault();
            for (int count = 0; count < threshold; ++count) {
                // Checking at each count below the threshold proves that it does not unlock early,
                // and `expectUnlocks` that it does so at the threshold itself.
                ASSERT_FALSE(Helper::checkAchievement(id)) << id << " at " << count;
                advance(data);
            }
            expectUnlocks(id);
        }
    }
}

TEST_F(Achievements, APlanetNeedsEveryLevelCleared)
{
    for (int planet = 0; planet < 5; ++planet) {
        for (int level = 0; level < 16; ++level)
            data.setRecordStar(planet, level, 1 + level % 3);
        // The last level decides: 0, -2 and -3 leave it uncleared, while -1 counts as cleared
        // though it brings no star.
        for (const int notCleared : {0, -2, -3}) {
            data.setRecordStar(planet, 16, notCleared);
            EXPECT_FALSE(Helper::checkAchievement(12 + planet)) << notCleared;
        }
        data.setRecordStar(planet, 16, -1);
        expectUnlocks(12 + planet);
    }
}

TEST_F(Achievements, OtherNumbersUnlockNothing)
{
    // Number 21 has no achievement and is answered with false, leaving its flag unset, whereas -1
    // and 64 throw.
    EXPECT_FALSE(Helper::checkAchievement(21));
    EXPECT_FALSE(data.getAchievementFlag(21));
    EXPECT_THROW(Helper::checkAchievement(-1), std::out_of_range);
    EXPECT_THROW(Helper::checkAchievement(64), std::out_of_range);
}

} // namespace
