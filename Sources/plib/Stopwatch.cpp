/*
 * Keeps two moments and derives the count from them, with `UNSET` marking one that has not come
 * yet.
 */
#include "plib/Stopwatch.h"

#include "plib/Error.h"

namespace plib {

void Stopwatch::start()
{
    if (startTime != UNSET)
        throw error("Stopwatch::start() Already started!");
    startTime = now();
}

void Stopwatch::stop()
{
    if (startTime == UNSET)
        throw error("Stopwatch::stop() Not started!");
    if (isStopped())
        throw error("Stopwatch::stop() Already stopped!");
    stopTime = now();
}

void Stopwatch::resume()
{
    if (startTime == UNSET)
        throw error("Stopwatch::resume() Not started!");
    if (!isStopped())
        throw error("Stopwatch::resume() Not paused!");
    // Shifts the start by the pause: started at 100, stopped at 150 and resumed at 400, it becomes
    // 350, and 50 ms stay counted.
    startTime += now() - stopTime;
    stopTime = UNSET;
}

long long Stopwatch::get() const
{
    if (startTime == UNSET)
        return 0;
    return (isStopped() ? stopTime : now()) - startTime;
}

} // namespace plib
