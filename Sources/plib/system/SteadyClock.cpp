/*
 * Reads the monotonic clock, whose values only make sense as differences.
 */
#include "plib/System.h"

#include <chrono>

long long plib::steadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
