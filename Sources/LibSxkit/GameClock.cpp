/*
 * Game time comes from one stopwatch that can pause, and real time is the distance of
 * `plib::now()` from an origin stored at the start.
 */
#include "LibSxkit/GameClock.h"

#include "plib/Stopwatch.h"
#include "plib/System.h"

namespace sxlib {

namespace {

long long realTimeOrigin = 0;

plib::Stopwatch& gameClock()
{
    static plib::Stopwatch stopwatch;
    return stopwatch;
}

} // namespace

void GameClock::initTimer()
{
    gameClock().start();
    realTimeOrigin = plib::now();
}

void GameClock::stop()
{
    gameClock().stop();
}

void GameClock::resume()
{
    gameClock().resume();
}

void GameClock::reset()
{
    gameClock().reset();
}

long long GameClock::getGameTime()
{
    return gameClock().get();
}

long long GameClock::getRealTime()
{
    // Pauses are not taken out here, unlike in `getGameTime`.
    return plib::now() - realTimeOrigin;
}

} // namespace sxlib
