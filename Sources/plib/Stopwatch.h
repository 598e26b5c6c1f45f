#pragma once

#include "plib/System.h"

namespace plib {

/// Counts milliseconds of the wall clock, leaving out the time during which it is stopped.
/// Starting, stopping or resuming it out of turn throws `plib::error`.
class Stopwatch {
public:
    void start();
    void stop();
    void resume();
    /// Back to not started.
    void reset() { *this = {}; }

    /// The milliseconds counted so far.
    long long get() const;
    /// False also before the start.
    bool isStopped() const { return stopTime != UNSET; }

private:
    static constexpr long long UNSET = -1;

    long long startTime = UNSET;
    long long stopTime = UNSET;
};

} // namespace plib
