/*
 * Reads the system clock, which can jump when it is set.
 */
#include "plib/System.h"

#include <chrono>

long long plib::now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
