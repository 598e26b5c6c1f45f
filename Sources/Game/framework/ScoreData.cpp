#include "Game/framework/ScoreData.h"

#include "Game/framework/AppConst.h"
#include "Game/framework/StarRecord.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int MS_PER_POINT = 100;

} // namespace

ScoreData::ScoreData(int stars, int planet, long long ms)
{
    const long long budget = AppConst::PlanetTimeScoreMax().at(planet);
    if (!isCleared(stars))
        return;

    // In 32 bits, so that no stored time can overflow a planet's sum.
    const auto msLeft =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(budget) - static_cast<std::uint32_t>(ms));
    timeScore = std::max(msLeft / MS_PER_POINT, 0);
    starScore = std::max(stars, 0) * POINTS_PER_STAR;
    total = starScore + timeScore;
}
