#include "Game/framework/ScoreData.h"

#include "Game/framework/AppConst.h"
#include "Game/framework/StarRecord.h"

#include <algorithm>

namespace {

constexpr int MS_PER_POINT = 100;

} // namespace

ScoreData::ScoreData(int stars, int planet, long long ms)
{
    const long long budget = AppConst::PlanetTimeScoreMax().at(planet);
    if (!isCleared(stars))
        return;

    // A time below zero, as a clock that was set back gives, earns what a clear in no time does.
    const long long msLeft = budget - std::max(ms, 0LL);
    timeScore = static_cast<int>(std::max(msLeft / MS_PER_POINT, 0LL));
    starScore = std::max(stars, 0) * POINTS_PER_STAR;
    total = starScore + timeScore;
}
