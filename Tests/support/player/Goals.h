#pragma once

#include "support/player/Situation.h"

namespace test::player {

/// What the player is after, as a measure of the work that a situation leaves. Timed stars come
/// first, and so does every star once the gems run short; then rows of gems, the nearest first.
class Goals {
public:
    Goals(const Track& track, const Situation& now, std::span<const Star> stars);

    /// Only differences mean anything. A gem is 1.
    float workLeft(const Situation& situation) const;

private:
    float distanceToNearestPrize(const Situation& situation) const;
    float workOfTour(const Situation& situation, std::span<const Star> tour) const;

    const Track& track;
    /// The stars that cannot wait, in the best order.
    std::vector<Star> urgentStars;
};

} // namespace test::player
