#pragma once

#include "support/player/Search.h"

namespace test::player {

/// Holds the plan from tick to tick, and thinks again when it grows old or things go otherwise.
class Planner {
public:
    Planner(const Track& track, unsigned attempt);

    /// The press for this tick.
    Press choose(const Situation& now, std::span<const Star> stars);

private:
    float feelCaution(const Situation& now);

    const Track& track;
    float usualCaution = 0;
    Plan plan{};
    float expectedRisk = 0;
    int ticksToNextSearch = 0;
    int gemsLeft = 0;
    int ticksWithoutGem = 0;
};

} // namespace test::player
