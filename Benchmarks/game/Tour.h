#pragma once

#include "Report.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// A script that runs inside the real frame loop, and times the frames that pass meanwhile. It is
/// written down first, step by step, and played afterwards.
class Tour {
public:
    /// A named stretch of the tour, and what each of its frames took.
    struct Leg {
        std::string name;
        Samples wallMs = {};
        /// Of all threads, so with the software renderer's.
        Samples cpuMs = {};
        /// What no further core could shorten.
        Samples mainCpuMs = {};
    };

    void then(std::function<void()> action);
    /// Asks once in every frame.
    void waitUntil(std::function<bool()> done);
    void wait(double seconds);
    /// The frames from here on count under this name; under an empty one, not at all.
    void beginLeg(std::string name);

    /// Plays from the next frame on, and quits the game at the end. Throws if a step never ends.
    void start();
    const std::vector<Leg>& getLegs() const { return legs; }

private:
    void onFrame();
    void timeFrame();

    std::deque<std::function<bool()>> steps;
    std::vector<Leg> legs;
    bool counting = false;
    double stepStart = 0;
    double lastWallTime = 0;
    double lastCpuTime = 0;
    double lastMainCpuTime = 0;
};

} // namespace bench
