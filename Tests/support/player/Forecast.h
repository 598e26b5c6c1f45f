#pragma once

#include "support/player/Situation.h"

namespace test::player {

/// What the player expects to happen: everybody runs on at their pace, and no enemy does anything
/// by chance. What chance might do instead is felt as risk.
class Forecast {
public:
    Forecast(const Track& track, std::span<const Star> stars) : track(track), stars(stars) {}

    /// Whether the press is allowed and would do anything.
    bool canPress(const Situation& situation, Press press) const;
    /// Plays one tick that begins with the press, and returns its risk: 1 is a beat at the very edge
    /// of an enemy's reach.
    float playTick(Situation& situation, Press press) const;

private:
    int findCrossing(const Situation& situation) const;
    void turnBridgeAhead(Situation& situation) const;
    void move(Situation& situation, Figure& figure) const;
    void collect(Situation& situation) const;
    float meetEnemies(Situation& situation) const;
    float riskOfPincer(const Situation& situation) const;
    float riskOfSurprise(const Situation& situation) const;

    const Track& track;
    std::span<const Star> stars;
};

} // namespace test::player
