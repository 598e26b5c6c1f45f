#pragma once

#include "plib/BitArray.h"
#include "plib/DynamicMap.h"

#include <cstdint>
#include <limits>
#include <string>

/// What the records file holds, and its text form: a value map in which the star and time records
/// are value maps of their own, in base64.
struct Records {
    static constexpr int CURRENT_VERSION = 2;
    /// Longer than any clear: the level clock, which stops in the pause, in the background and
    /// whenever the window loses the focus, would have to run for 24.8 days. A longer time in a
    /// file, or one below 0, is dropped when it is read; a clear that the clock makes longer, as
    /// after a suspend, is kept as this, which scores the same.
    static constexpr long long LONGEST_TIME_MS = std::numeric_limits<std::int32_t>::max();

    /// Reads a file's text, converting version 1, and drops, with a line in the log, each best time
    /// that no clear can have. Throws a `std::exception` if it is damaged in any other way, so
    /// records that come back can be used without further checks.
    static Records parse(const char* text);
    std::string serialize() const;

    /// Moves the one-time flags out of the achievement word, where version 1 kept them.
    void migrate_v1();

    int version = CURRENT_VERSION;
    int bridgeRotateCount = 0;
    int cubicCount = 0;
    int deadCount = 0;
    int clearCount = 0;
    plib::BitArray<long long> localFlags;
    plib::BitArray<long long> achievementFlags;
    /// A `StarRecord` (int32) for each level that was played, under level * 65536 + planet.
    plib::DynamicMap<int> recordStar;
    /// The best time in milliseconds (int64, 0 to `LONGEST_TIME_MS`), under the same keys.
    plib::DynamicMap<int> recordTime;
};
