// The last planet opens only with every star before it, so one impossible star would lock the ending away.

#include "Game/framework/AppConst.h"
#include "Resources/maps/Attempt.h"
#include "Resources/maps/ShippedLevels.h"

#include <gtest/gtest.h>

namespace levels {
namespace {

constexpr unsigned TRIES = 30;

// Stops at the first seed that proves the level, so the full 30 tries are spent just on a level
// that fails. The message then holds the reason of each try, in the order of the seeds.
testing::AssertionResult canBeWon(const Level& level)
{
    testing::AssertionResult failure = testing::AssertionFailure() << level.name << " was never won:";
    for (unsigned seed = 0; seed < TRIES; ++seed) {
        const Attempt attempt = playAttempt(level, seed);
        if (attempt.provesLevel())
            return testing::AssertionSuccess();
        failure << ' ' << (attempt.isWon() ? "a timed star was a near thing" : attempt.failure) << ';';
    }
    return failure;
}

using PlanetProof = testing::TestWithParam<int>;

TEST_P(PlanetProof, EveryLevelIsClearedWithThreeStarsInTime)
{
    for (const Level& level : readPlanet(GetParam()))
        EXPECT_TRUE(canBeWon(level));
}

// Range leaves out its end, so the planets run from 0 to PLANET_COUNT - 1, each as a test of its
// own.
INSTANTIATE_TEST_SUITE_P(Levels, PlanetProof, testing::Range(0, AppConst::PLANET_COUNT));

TEST(FirstLevels, AreWonFourTimesInFive)
{
    const std::vector<Level> levels = readPlanet(0);
    for (const Level& level : std::span(levels).first(3)) {
        unsigned wins = 0;
        for (unsigned seed = 0; seed < TRIES; ++seed)
            wins += playAttempt(level, seed).isWon();
        // Multiplied first, as 4 / 5 alone would be 0 in whole numbers: 30 * 4 / 5 = 24 wins.
        // Narrow wins count here too.
        EXPECT_GE(wins, TRIES * 4 / 5) << level.name;
    }
}

} // namespace
} // namespace levels
