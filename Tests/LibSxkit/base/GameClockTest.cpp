/*
 * Moves a test clock by hand and checks what the game clock counts before its start, while stopped
 * and after it resumes.
 */
#include "LibSxkit/GameClock.h"

#include "plib/Error.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

using sxlib::GameClock;

TEST(GameClock, CountsFromItsStartAndLeavesOutTheBackground)
{
    test::advanceClock(700);
    EXPECT_EQ(GameClock::getGameTime(), 0);

    GameClock::initTimer();
    test::advanceClock(100);
    GameClock::stop();
    test::advanceClock(5000);
    GameClock::resume();
    test::advanceClock(20);
    EXPECT_THROW(GameClock::initTimer(), plib::error);

    // The refused second start resets nothing: 100 + 20 in the game, 5000 more in real time.
    EXPECT_EQ(GameClock::getGameTime(), 120);
    EXPECT_EQ(GameClock::getRealTime(), 5120);
}
