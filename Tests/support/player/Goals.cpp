/*
 * Puts a number on what is left to do, so that futures can be compared. The constructor settles
 * once which stars are urgent and in which order to fetch them. `workLeft` then prices any later
 * situation against that fixed tour, skipping the stars already taken.
 */
#include "support/player/Goals.h"

namespace test::player {

namespace {

constexpr int GEMS_RUNNING_SHORT = 16;

/// A row that is broken in two, or left unfinished, costs a journey later.
constexpr float WORK_PER_ROW = 2;
constexpr float WORK_PER_CELL_TO_PRIZE = 0.1f;
/// More than a gem, so that none lures the player from its way to an urgent star.
constexpr float WORK_PER_CELL_TO_STAR = 1.5f;
constexpr float WORK_PER_URGENT_STAR = 3;
constexpr float WORK_PER_BEAT_LATE = 0.5f;
constexpr float BEATS_TO_SPARE = BEATS_PER_SECOND;

} // namespace

Goals::Goals(const Track& track, const Situation& now, std::span<const Star> stars) : track(track)
{
    std::vector<Star> tour;
    for (const Star& star : stars) {
        if (star.beatsLeft < Star::FOREVER || now.gemCount <= GEMS_RUNNING_SHORT)
            tour.push_back(star);
    }

    // `next_permutation` reaches every order only if it starts from the sorted one. Three stars
    // make 6 orders, so the tour has to stay short.
    std::ranges::sort(tour, {}, &Star::edge);
    urgentStars = tour;
    while (std::ranges::next_permutation(tour, {}, &Star::edge).found) {
        if (workOfTour(now, tour) < workOfTour(now, urgentStars))
            urgentStars = tour;
    }
}

float Goals::workLeft(const Situation& situation) const
{
    return static_cast<float>(situation.gemCount + situation.starCount) +
           WORK_PER_ROW * static_cast<float>(situation.extraRows) +
           WORK_PER_CELL_TO_PRIZE * distanceToNearestPrize(situation) + workOfTour(situation, urgentStars);
}

float Goals::distanceToNearestPrize(const Situation& situation) const
{
    // The edges come nearest first, so the first with a prize will do.
    for (const int edge : track.edgesByDistance(situation.player.lane)) {
        if (situation.prizes[edge])
            return distanceToEdge(track, situation.player, edge);
    }
    return 0;
}

float Goals::workOfTour(const Situation& situation, std::span<const Star> tour) const
{
    Figure tourist = situation.player;
    float cells = 0;
    float work = 0;
    for (const Star& star : tour) {
        if (!situation.prizes[star.edge])
            continue;
        cells += distanceToEdge(track, tourist, star.edge);
        // The beat on which the star is reached if the player runs the tour without a stop.
        const float arrival = static_cast<float>(situation.beat) + cells / tourist.pace;
        work += WORK_PER_URGENT_STAR +
                WORK_PER_BEAT_LATE * std::max(0.f, arrival + BEATS_TO_SPARE - star.beatsLeft);
        tourist.lane = static_cast<std::int16_t>(Track::laneOn(star.edge));
        // From the middle of an edge it does not matter which of its two lanes is taken.
        tourist.along = 0.5f;
    }
    return work + WORK_PER_CELL_TO_STAR * cells;
}

} // namespace test::player
