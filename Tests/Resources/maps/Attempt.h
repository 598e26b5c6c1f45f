#pragma once

#include "Resources/maps/Level.h"

#include <optional>

namespace levels {

/// How the test player fared in one try at a level.
struct Attempt {
    bool isWon() const { return failure.empty(); }

    /// Why it was no clear with three stars inside the time budget, in a few words.
    std::string failure;
    float seconds = 0;
    /// When each of the board's items was taken.
    std::vector<std::optional<float>> starSeconds;
};

/// Plays on the real board until the level is cleared or a three-star clear is out of reach.
Attempt playAttempt(const Level& level, unsigned seed);

} // namespace levels
