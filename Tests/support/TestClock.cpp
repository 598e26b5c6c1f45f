/*
 * Defines both `plib` clocks on one atomic count of milliseconds, which moves only through
 * `advanceClock`.
 */
#include "support/TestClock.h"

#include "plib/System.h"

#include <atomic>

namespace {

std::atomic<long long> currentTime{1'700'000'000'000};

} // namespace

long long plib::now()
{
    return currentTime;
}

long long plib::steadyNow()
{
    return currentTime;
}

void test::advanceClock(long long milliseconds)
{
    currentTime += milliseconds;
}
