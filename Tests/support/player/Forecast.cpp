/*
 * Plays a situation forward one tick at a time. `playTick` applies the press, then for each beat
 * moves the player and the enemies, adds up the risk of near misses, and collects prizes. It
 * changes the situation it is given, so a caller that wants to compare presses needs a copy for
 * each. Certain death sets `lost`, while dangers that hang on chance only add to the returned
 * risk. Lanes, bridges and exits come from the track, and which way the paths lead depends on the
 * situation's current orientations.
 */
#include "support/player/Forecast.h"

namespace test::player {

namespace {

constexpr int TURN_BEATS = 2;

// In cells, and a little on the safe side of the board's own.
constexpr float PRIZE_REACH = 0.4f;
constexpr float DEADLY_DISTANCE = 0.48f;
constexpr float BEAM_REACH = 0.4f;
/// Just short of the next path.
constexpr float COMFORTABLE_DISTANCE = 0.98f;

/// The moment of a laser's strike is only known to within this.
constexpr int STRIKE_BEATS = 4;

/// How far along the paths to keep from an enemy that may change its way without warning.
float berthFor(int type)
{
    switch (type) {
    case CHAR_TURNER:
        return 2.5f;
    case CHAR_BRIDGE_TURNER:
        return 4;
    case CHAR_LINE_ATTACKER:
        return 2;
    default:
        return 0;
    }
}

constexpr float RISK_INSIDE_BERTH = 0.3f;
constexpr float RISK_OF_PINCER = 3;

/// How likely an enemy that runs away from the player is to bar its way all the same.
float chanceToBar(int type)
{
    return type == CHAR_TURNER ? 0.4f : type == CHAR_LINE_ATTACKER ? 0.1f : 0;
}

} // namespace

// A reversal waits only for the gap between presses. A rotation also needs the bridge ahead to be
// thawed and no bridge at all to be turning, since only one turn is tracked at a time.
bool Forecast::canPress(const Situation& situation, Press press) const
{
    if (press == Press::Nothing)
        return true;
    if (situation.ticksToNextPress > 0)
        return false;
    if (press == Press::Reverse)
        return true;
    const int bridge = track.lane(findCrossing(situation)).bridge;
    return situation.beat >= situation.turnEndBeat && situation.beat >= situation.thawBeats[bridge];
}

float Forecast::playTick(Situation& situation, Press press) const
{
    situation.ticksToNextPress = ticksToNextPressAfter(press, situation.ticksToNextPress);
    if (press == Press::Reverse) {
        situation.player.lane = static_cast<std::int16_t>(Track::opposite(situation.player.lane));
        // The same place seen from the other direction: 0.3 along one lane is 0.7 along its
        // opposite.
        situation.player.along = 1 - situation.player.along;
    } else if (press == Press::Rotate) {
        turnBridgeAhead(situation);
    }

    float risk = 0;
    // The level ends with the last gem, so nothing after it can do harm.
    for (int beat = 0; beat < BEATS_PER_TICK && !situation.lost && situation.gemCount > 0; ++beat) {
        move(situation, situation.player);
        for (Figure& enemy : situation.enemies())
            move(situation, enemy);
        ++situation.beat;
        risk += meetEnemies(situation);
        collect(situation);
    }
    // These two are felt once per tick, from where everybody stands at its end, and not once per
    // beat.
    return risk + riskOfPincer(situation) + riskOfSurprise(situation);
}

/// The bridge side that the player is on, or else the first that it will reach.
int Forecast::findCrossing(const Situation& situation) const
{
    int lane = situation.player.lane;
    // The track must lead to a bridge from everywhere, or this walk would not end.
    while (track.lane(lane).bridge == Track::NONE)
        lane = track.follow(lane, situation.orientations);
    return lane;
}

void Forecast::turnBridgeAhead(Situation& situation) const
{
    // Found before the flip below, because the walk to the crossing follows the present
    // orientations.
    const Track::Lane& crossing = track.lane(findCrossing(situation));
    const auto carry = [&](Figure& figure) {
        const Track::Lane& lane = track.lane(figure.lane);
        if (lane.bridge != crossing.bridge)
            return;
        // Whoever stands on the bridge is carried to the matching lane of its new position, keeps
        // the distance covered, and cannot run during the ride.
        figure.lane = static_cast<std::int16_t>(lane.turned[crossing.anticlockwise]);
        figure.waitingBeats = RIDE_BEATS;
    };
    carry(situation.player);
    std::ranges::for_each(situation.enemies(), carry);

    situation.orientations.flip(crossing.bridge);
    situation.turningBridge = crossing.bridge;
    situation.turnEndBeat = situation.beat + TURN_BEATS;
}

void Forecast::move(Situation& situation, Figure& figure) const
{
    if (figure.waitingBeats > 0) {
        --figure.waitingBeats;
        return;
    }
    figure.along += figure.pace;
    if (figure.along < 1)
        return;

    const int bridge = track.lane(figure.lane).bridgeAtEnd;
    if (bridge != Track::NONE) {
        if (bridge == situation.turningBridge && situation.beat < situation.turnEndBeat) {
            // Held at the bridge's edge, the figure tries again each beat. With a pace of 0.1 it
            // goes from 1 to 1.1 once the turn is over, and so enters at 0.1.
            figure.along = 1;
            return;
        }
        // A bridge that is still frozen keeps its old thaw beat; a second freezer does not prolong
        // it.
        if (figure.type == CHAR_FREEZER && situation.beat >= situation.thawBeats[bridge])
            situation.thawBeats[bridge] = static_cast<std::uint8_t>(situation.beat + FREEZE_BEATS + 1);
    }
    figure.lane = static_cast<std::int16_t>(track.follow(figure.lane, situation.orientations));
    figure.along -= 1;
}

void Forecast::collect(Situation& situation) const
{
    const int lane = situation.player.lane;
    const int edge = Track::edgeOf(lane);
    // With a reach of 0.4 around the middle, a prize is taken from 0.1 to 0.9 along the lane.
    if (!situation.prizes[edge] || std::abs(situation.player.along - 0.5f) > PRIZE_REACH)
        return;

    const auto prizeBeyond = [&](int way) {
        return situation.prizes[Track::edgeOf(track.lane(way).next[0])];
    };
    situation.prizes.reset(edge);
    // With prizes on both sides the row splits in two, which adds 1. With one neighbour it only
    // gets shorter, which adds 0. With none the row is finished, which takes 1 away.
    situation.extraRows += int{prizeBeyond(lane)} + int{prizeBeyond(Track::opposite(lane))} - 1;

    if (hasStar(stars, edge))
        --situation.starCount;
    else if (--situation.gemCount == 0 && situation.starCount > 0)
        situation.lost = true;
}

float Forecast::meetEnemies(Situation& situation) const
{
    const Track::Point place = situation.player.position(track);
    float risk = 0;
    for (Figure& enemy : situation.enemies()) {
        const Track::Point gap = enemy.position(track) - place;
        const float distance = std::abs(gap.x) + std::abs(gap.y);
        if (distance < COMFORTABLE_DISTANCE) {
            // Rises from 0 at 0.98 cells to 1 at 0.48, and is squared so that distant passes count
            // little. At 0.73 cells it is 0.5, a risk of 0.25.
            const float closeness =
                (COMFORTABLE_DISTANCE - distance) / (COMFORTABLE_DISTANCE - DEADLY_DISTANCE);
            risk += closeness * closeness;
            situation.lost |= distance < DEADLY_DISTANCE;
        }
        // The count runs down by one each beat, and the beam is deadly from 3 down to 0, to cover
        // the uncertain moment of the strike.
        if (enemy.chargingBeats > 0 && --enemy.chargingBeats < STRIKE_BEATS) {
            // The beam lies along the enemy's lane, so only the distance across it matters: y for
            // a horizontal lane, x for a vertical one.
            const float offBeam = track.lane(enemy.lane).direction.y == 0 ? gap.y : gap.x;
            situation.lost |= std::abs(offBeam) < BEAM_REACH;
        }
    }
    return risk;
}

/// Between two bridges there is no way past an enemy, so one on either side is death, however far off.
float Forecast::riskOfPincer(const Situation& situation) const
{
    const Figure& player = situation.player;
    const Track::Lane& forwards = track.lane(player.lane);
    const Track::Lane& backwards = track.lane(Track::opposite(player.lane));
    // Without an exit ahead there is no stretch on which to be shut in.
    if (forwards.exit == Track::NONE)
        return 0;

    float barredAhead = 0;
    float barredBehind = 0;
    for (const Figure& enemy : situation.enemies()) {
        const Track::Lane& lane = track.lane(enemy.lane);
        const bool sameWay = lane.exit == forwards.exit;
        if (!sameWay && lane.exit != backwards.exit)
            continue;
        // Measured towards the exit that the enemy runs to, so that both distances can be
        // compared.
        const float playerToExit =
            sameWay ? forwards.cellsToExit - player.along : backwards.cellsToExit - (1 - player.along);
        // An enemy farther from its exit than the player will run into the player; a nearer one is
        // running away.
        const bool oncoming = lane.cellsToExit - enemy.along > playerToExit;
        // An enemy going the same way is behind if it is oncoming and ahead if not. For one going
        // the other way it is the reverse.
        float& barred = oncoming == sameWay ? barredBehind : barredAhead;
        barred = std::max(barred, oncoming ? 1 : chanceToBar(enemy.type));
    }
    // The product is 0 unless both sides are barred. A pursuer behind and a turner running away
    // ahead give 3 * 1 * 0.4 = 1.2.
    return RISK_OF_PINCER * barredAhead * barredBehind;
}

float Forecast::riskOfSurprise(const Situation& situation) const
{
    float risk = 0;
    for (const Figure& enemy : situation.enemies()) {
        const float berth = berthFor(enemy.type);
        // Also keeps the division below from meeting a berth of 0.
        if (berth == 0)
            continue;
        const float distance = distanceToEdge(track, situation.player, Track::edgeOf(enemy.lane));
        // Falls evenly to 0 at the edge of the berth. A turner 1 cell away, with a berth of 2.5,
        // adds 0.3 * 0.6 = 0.18.
        risk += RISK_INSIDE_BERTH * std::max(0.f, 1 - distance / berth);
    }
    return risk;
}

} // namespace test::player
