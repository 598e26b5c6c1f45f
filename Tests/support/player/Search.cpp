/*
 * Grows plans tick by tick from one situation and returns the cheapest that it has played to an
 * end. The search and the replay of a given plan share one step, which lets the forecast play a
 * tick and then prices the outcome, so their costs can be compared. Between ticks the candidates
 * are thinned, cheapest first, with a limited share for each place. The starting situation is held
 * by reference and must outlive the search.
 */
#include "support/player/Search.h"

#include <limits>

namespace test::player {

namespace {

constexpr int HORIZON = std::tuple_size_v<Plan>;
constexpr std::array PRESSES = {Press::Nothing, Press::Reverse, Press::Rotate};

/// Work that is left costs a little in every tick, or the player would put everything off.
constexpr float COST_OF_DELAY = 0.05f;
constexpr float COST_OF_PRESS = 0.03f;
/// For each tick that is not lived to see: if all is lost, chance may yet help who lasts longest.
constexpr float COST_OF_LOSS = 1000;

constexpr int PLACES_PER_LANE = 3;
/// A search is spread over at least this many places.
constexpr int FEWEST_PLACES = 20;

int placeOf(const Figure& figure)
{
    // At 0.5 along lane 4 the part is 1 and the place 13. The clamp keeps a figure at the very end
    // from counting into the next lane.
    const int part = std::clamp(static_cast<int>(figure.along * PLACES_PER_LANE), 0, PLACES_PER_LANE - 1);
    return figure.lane * PLACES_PER_LANE + part;
}

bool isOver(const Situation& situation)
{
    return situation.lost || situation.gemCount == 0;
}

/// Whether two situations with the player at one place are as good as the same.
bool areAlike(const Situation& a, const Situation& b)
{
    // The test is one-sided: `a` is already kept at no higher cost, and can stand in for `b` only
    // if it may press at least as soon.
    return a.orientations == b.orientations && a.player.waitingBeats == b.player.waitingBeats &&
           a.ticksToNextPress <= b.ticksToNextPress &&
           std::ranges::equal(a.enemies(), b.enemies(), {}, &Figure::lane, &Figure::lane);
}

void keepBest(const std::vector<Future>& candidates, int width, std::vector<Future>& kept)
{
    std::vector<std::pair<float, int>> ranking;
    ranking.reserve(candidates.size());
    for (const Future& candidate : candidates)
        ranking.emplace_back(candidate.cost, static_cast<int>(ranking.size()));
    std::ranges::sort(ranking);

    // A width of 60 allows 3 futures per place. The width must be at least 20, as a share of 0
    // would keep nothing.
    const int futuresPerPlace = width / FEWEST_PLACES;
    kept.clear();
    std::vector<int> places;
    places.reserve(width);
    for (const auto& [cost, index] : ranking) {
        const Situation& situation = candidates[index].situation;
        const int place = placeOf(situation.player);
        int rivals = 0;
        for (std::size_t other = 0; other < places.size(); ++other) {
            // One kept twin uses up the whole share, so the rest of it goes to futures that really
            // differ.
            if (places[other] == place)
                rivals += areAlike(kept[other].situation, situation) ? futuresPerPlace : 1;
        }
        if (rivals >= futuresPerPlace)
            continue;
        kept.push_back(candidates[index]);
        places.push_back(place);
        if (std::ssize(kept) == width)
            break;
    }
}

} // namespace

Search::Search(const Track& track, const Situation& now, std::span<const Star> stars, float caution)
    : now(now), forecast(track, stars), goals(track, now, stars), caution(caution)
{
}

Future Search::playOut(const Plan& plan) const
{
    Future future{.situation = now};
    for (int tick = 0; tick < HORIZON && !isOver(future.situation); ++tick)
        extend(future, tick, forecast.canPress(future.situation, plan[tick]) ? plan[tick] : Press::Nothing);
    return future;
}

Future Search::findBest(int width) const
{
    Future best{.situation = now, .cost = std::numeric_limits<float>::max()};
    std::vector<Future> beam{{.situation = now}};
    std::vector<Future> candidates;
    beam.reserve(width);
    candidates.reserve(width * PRESSES.size());
    for (int tick = 0; tick < HORIZON; ++tick) {
        candidates.clear();
        for (const Future& parent : beam) {
            for (const Press press : PRESSES) {
                if (!forecast.canPress(parent.situation, press))
                    continue;
                Future& child = candidates.emplace_back(parent);
                extend(child, tick, press);
                // A future that is over, or in the last tick, competes for the best and leaves the
                // beam, so it takes no room from those still open.
                if (!isOver(child.situation) && tick + 1 < HORIZON)
                    continue;
                if (child.cost < best.cost)
                    best = child;
                candidates.pop_back();
            }
        }
        keepBest(candidates, width, beam);
    }
    return best;
}

void Search::extend(Future& future, int tick, Press press) const
{
    const float risk = forecast.playTick(future.situation, press);
    const float work = goals.workLeft(future.situation);
    const auto ticksLeft = static_cast<float>(HORIZON - tick);

    future.plan[tick] = press;
    future.risk += risk;
    future.spent += caution * risk + COST_OF_DELAY * work + (press == Press::Nothing ? 0 : COST_OF_PRESS);
    // Work left is priced as if it stayed to the horizon: by 1 + 0.05 * 39 = 2.95 in tick 0, by 1
    // in the last. This tick's delay is already in `spent`, hence the minus one.
    future.cost = future.spent + work * (1 + COST_OF_DELAY * (ticksLeft - 1));
    if (future.situation.lost)
        future.cost += COST_OF_LOSS * ticksLeft;
}

} // namespace test::player
