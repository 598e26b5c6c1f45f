#pragma once

#include "Game/board/BoardTypes.h"
#include "support/player/Track.h"

#include <algorithm>
#include <span>

namespace test {

enum class Press : std::uint8_t { Nothing, Reverse, Rotate };

} // namespace test

namespace test::player {

// The player imagines the board in beats of 50 ms, and looks and decides once in a tick of 150 ms.
constexpr int FRAMES_PER_SECOND = 60;
constexpr int FRAMES_PER_BEAT = 3;
constexpr int BEATS_PER_TICK = 3;
constexpr int FRAMES_PER_TICK = FRAMES_PER_BEAT * BEATS_PER_TICK;
constexpr int BEATS_PER_SECOND = FRAMES_PER_SECOND / FRAMES_PER_BEAT;

/// A bridge is frozen for this long.
constexpr int FREEZE_BEATS = 4 * BEATS_PER_SECOND;
/// A turn holds its riders for this long.
constexpr int RIDE_BEATS = 6;

/// Every press is followed by a tick without one, which puts presses 300 ms apart.
constexpr int ticksToNextPressAfter(Press press, int ticksBefore)
{
    return press != Press::Nothing ? 1 : std::max(ticksBefore - 1, 0);
}

/// A character as the player pictures it.
struct Figure {
    Track::Point position(const Track& track) const
    {
        return track.lane(lane).start + track.lane(lane).direction * along;
    }

    float along = 0; ///< how much of its lane lies behind it
    float pace = 0;  ///< cells in a beat
    std::int16_t lane = 0;
    std::int16_t type = CHAR_PLAYER;
    std::int8_t waitingBeats = 0;
    /// Until a charging laser has surely struck.
    std::int8_t chargingBeats = 0;
};

/// Cells along the paths from a figure to the middle of an edge, forwards or backwards.
inline float distanceToEdge(const Track& track, const Figure& figure, int edge)
{
    if (edge == Track::edgeOf(figure.lane))
        return std::abs(figure.along - 0.5f);
    return std::min(1 - figure.along + track.distance(figure.lane, edge),
                    figure.along + track.distance(Track::opposite(figure.lane), edge));
}

/// The board at one moment, seen or foreseen. Plain values, because a search copies thousands.
struct Situation {
    static constexpr int MAX_ENEMIES = 16;

    std::span<Figure> enemies() { return std::span(enemySlots).first(enemyCount); }
    std::span<const Figure> enemies() const { return std::span(enemySlots).first(enemyCount); }

    /// Beats since the moment that was seen.
    int beat = 0;
    int ticksToNextPress = 0;

    Figure player;
    std::array<Figure, MAX_ENEMIES> enemySlots;
    int enemyCount = 0;

    Track::Orientations orientations;
    std::array<std::uint8_t, Track::MAX_BRIDGES> thawBeats{};
    int turningBridge = Track::NONE;
    int turnEndBeat = 0;

    /// The edges that still have a gem or a star.
    Track::EdgeSet prizes;
    int gemCount = 0;
    int starCount = 0;
    /// How many more unbroken rows of prizes there are than at the moment that was seen.
    int extraRows = 0;

    /// The player was caught, or took the last gem before the last star.
    bool lost = false;
};

/// A star that is still to be taken.
struct Star {
    static constexpr float FOREVER = 1e6f;

    int edge = 0;
    float beatsLeft = FOREVER;
};

inline bool hasStar(std::span<const Star> stars, int edge)
{
    return std::ranges::find(stars, edge, &Star::edge) != stars.end();
}

} // namespace test::player
