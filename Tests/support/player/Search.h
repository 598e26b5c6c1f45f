#pragma once

#include "support/player/Forecast.h"
#include "support/player/Goals.h"

namespace test::player {

/// What to press in each of the next ticks: six seconds.
using Plan = std::array<Press, 40>;

/// A plan played out to some tick.
struct Future {
    Situation situation;
    Plan plan{};
    /// The work that was left in each tick, and the presses and risks so far.
    float spent = 0;
    /// That, and the work left in the end. The lower the better.
    float cost = 0;
    float risk = 0;
};

/// A beam search over the presses of the next seconds. It keeps only a few futures for each place
/// of the player, so that the ways out of a trap are not crowded out by the ways into it.
class Search {
public:
    /// `caution` is the work that the player would do to avoid a risk of 1.
    Search(const Track& track, const Situation& now, std::span<const Star> stars, float caution);

    /// Presses that turn out to be impossible are left out.
    Future playOut(const Plan& plan) const;
    /// The best of the futures that it finds while keeping `width` of them from tick to tick.
    Future findBest(int width) const;

private:
    void extend(Future& future, int tick, Press press) const;

    const Situation& now;
    Forecast forecast;
    Goals goals;
    float caution = 0;
};

} // namespace test::player
