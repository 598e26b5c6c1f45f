#pragma once

#include "Resources/maps/Level.h"
#include "support/TestPlayer.h"

#include <limits>
#include <optional>

namespace levels {

/// How the test player fared in one try at a level.
struct Attempt {
    static constexpr float FEWEST_SECONDS_TO_SPARE = 2;

    bool isWon() const { return failure.empty(); }
    /// It was won, and no timed star was a near thing.
    bool provesLevel() const { return isWon() && secondsToSpare >= FEWEST_SECONDS_TO_SPARE; }

    /// Why it was no clear with three stars inside the time budget, in a few words.
    std::string failure;
    float seconds = 0;
    /// The least that was left of a timed star when it was taken.
    float secondsToSpare = std::numeric_limits<float>::infinity();
    /// When each of the board's items was taken.
    std::vector<std::optional<float>> starSeconds;
};

void pressButton(PlayBoard& board, test::Press press);

/// Plays on the real board until the level is cleared or a three-star clear is out of reach.
Attempt playAttempt(const Level& level, unsigned seed);

} // namespace levels
