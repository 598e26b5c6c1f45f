#pragma once

#include "Game/framework/Records.h"

#include <string>

namespace test {

/// Builds the records file of a player who has finished the tutorial.
///
///     WholeGame game(Progress().totalStars(72).level(1, 7, RECORD_STARTED).file());
class Progress {
public:
    Progress();

    /// Gives a level its `StarRecord` and, if that is a clear, a time of `CLEAR_MS`.
    Progress& level(int planet, int level, int record);
    /// Clears the planet's levels in order, with three stars each but for the last.
    Progress& planetStars(int planet, int stars);
    /// Likewise, planet after planet.
    Progress& totalStars(int stars);
    Progress& clears(int count);

    std::string file() const { return records.serialize(); }

    static constexpr long long CLEAR_MS = 40'000;

    /// For what the functions above do not cover.
    Records records;
};

/// A level's `StarRecord`.
int starRecordOf(const Records& records, int planet, int level);

} // namespace test
