#pragma once

/// The values of a level's star record. Those from 1 up count the stars of the best clear.
enum StarRecord : int {
    RECORD_STARTED = -3,  ///< Played, not cleared yet.
    RECORD_SKIPPED = -2,  ///< Skipped, or cleared with a total score of 0.
    RECORD_NO_STARS = -1, ///< Cleared without a star.
    RECORD_NEVER_PLAYED = 0,
    RECORD_ALL_STARS = 3,
};

/// Whether the record stands for a clear, with or without stars.
constexpr bool isCleared(int starRecord)
{
    return starRecord > 0 || starRecord == RECORD_NO_STARS;
}
