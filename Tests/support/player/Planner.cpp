/*
 * Chooses one press per tick by replaying the plan it holds against the new situation and
 * searching again only when there is cause. `choose` must run exactly once per tick, because the
 * plan, the wait for the next search and the player's patience all move on with each call.
 */
#include "support/player/Planner.h"

namespace test::player {

namespace {

constexpr int TICKS_BETWEEN_SEARCHES = 5;
constexpr int USUAL_WIDTH = 40;
constexpr int WIDTH_IN_TROUBLE = 200;
constexpr float ALARMING_RISK = 0.3f;

/// After so long without a gem the player is half as careful, and thinks harder.
constexpr int PATIENCE_TICKS = 40;

} // namespace

Press Planner::choose(const Situation& now, std::span<const Star> stars)
{
    const Search search(chooseTrack(now, stars), now, stars, feelCaution(now));
    Future best = search.playOut(plan);
    const auto searchWith = [&](int width) {
        const Future found = search.findBest(width);
        // The old plan stays unless a cheaper one turns up, so equal plans do not alternate.
        if (found.cost < best.cost)
            best = found;
        ticksToNextSearch = TICKS_BETWEEN_SEARCHES;
    };

    if (--ticksToNextSearch <= 0 || best.situation.lost || best.risk > expectedRisk + ALARMING_RISK ||
        best.plan != plan) {
        searchWith(USUAL_WIDTH);
        const bool stuck = ticksWithoutGem > PATIENCE_TICKS && best.situation.gemCount == now.gemCount;
        if (best.situation.lost || stuck)
            searchWith(WIDTH_IN_TROUBLE);
        expectedRisk = best.risk;
    }

    // Moves the plan on by one tick: its first press is played now, and an idle tick fills the
    // end.
    plan.back() = Press::Nothing;
    std::copy(best.plan.begin() + 1, best.plan.end(), plan.begin());
    return best.plan.front();
}

/// The last gem would end the level, so the way to a star must not lead over it.
const Track& Planner::chooseTrack(const Situation& now, std::span<const Star> stars)
{
    if (now.gemCount > 1 || stars.empty())
        return track;
    // Only one gem is left here, so its edge is the sole prize that is no star. The detour is
    // built once and then kept.
    for (int edge = 0; !roundLastGem; ++edge) {
        if (now.prizes.test(edge) && !hasStar(stars, edge))
            roundLastGem = track.avoiding(edge);
    }
    return *roundLastGem;
}

float Planner::feelCaution(const Situation& now)
{
    ticksWithoutGem = now.gemCount == gemsLeft ? ticksWithoutGem + 1 : 0;
    gemsLeft = now.gemCount;
    const float impatience = static_cast<float>(ticksWithoutGem) / PATIENCE_TICKS;
    // Caution drops with the square of the wait: after 80 ticks it is 1 / (1 + 4), a fifth of the
    // usual.
    return usualCaution / (1 + impatience * impatience);
}

} // namespace test::player
