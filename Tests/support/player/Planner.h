#pragma once

#include "support/player/Search.h"

#include <optional>

namespace test::player {

/// Holds the plan from tick to tick, and thinks again when it grows old or things go otherwise.
class Planner {
public:
    /// `caution` is as `Search` takes it.
    Planner(const Track& track, float caution) : track(track), usualCaution(caution) {}

    /// The press for this tick.
    Press choose(const Situation& now, std::span<const Star> stars);

private:
    float feelCaution(const Situation& now);
    const Track& chooseTrack(const Situation& now, std::span<const Star> stars);

    const Track& track;
    std::optional<Track> roundLastGem;
    float usualCaution = 0;
    Plan plan{};
    float expectedRisk = 0;
    int ticksToNextSearch = 0;
    int gemsLeft = 0;
    int ticksWithoutGem = 0;
};

} // namespace test::player
