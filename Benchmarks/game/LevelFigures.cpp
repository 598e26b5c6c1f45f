// The game's own share of a frame, on every level: the test player has one attempt at each, and every
// frame is updated, walked and batched for a device that draws nothing.

#include "Game/framework/AppConst.h"
#include "Game/framework/Scenes.h"
#include "Game/play/PlayScene.h"
#include "Report.h"
#include "support/Pilot.h"
#include "support/WholeGame.h"

#include <algorithm>

using namespace bench;

namespace {

constexpr double FRAME_LIMIT_MS = 1;
constexpr int DRAW_CALL_LIMIT = 25;
/// By then a level has shown what it can do, and has only grown emptier.
constexpr int MOST_FRAMES = 30 * 60;

struct LevelCost {
    std::string name;
    Samples cpuMs;
    int drawCalls = 0;
};

LevelCost play(test::WholeGame& game, int planet, int level)
{
    LevelCost cost{levelName(planet, level), {}};
    PlayScene& scene = game.enterLevel(planet, level);
    game.tap(engine::visibleSize().center());

    test::Pilot pilot(scene, 0);
    for (int frame = 0; frame < MOST_FRAMES && scene.isRunning(); ++frame) {
        pilot.steer();
        const double start = threadCpuTime();
        game.step();
        cost.drawCalls = std::max(cost.drawCalls, game.drawCalls());
        cost.cpuMs.add(threadCpuTime() - start);
    }

    scene.fadeTo(scenes::createLevelScene);
    game.await<LevelScene>();
    return cost;
}

} // namespace

int main()
{
    Report report("Every level, without pixels");
    test::WholeGame game(test::Progress().totalStars(300).file());
    std::vector<LevelCost> costs;
    for (int planet = 0; planet < AppConst::PLANET_COUNT; ++planet)
        for (int level = 0; level < AppConst::PlanetStarMaxLevel().at(planet); ++level)
            costs.push_back(play(game, planet, level));

    const LevelCost busiest =
        std::ranges::max(costs, {}, [](const LevelCost& cost) { return cost.cpuMs.mean(); });
    report.atMost("CPU for update, walk and batching, busiest level (" + busiest.name + ")",
                  busiest.cpuMs.mean(), FRAME_LIMIT_MS, "ms");
    report.atMost("  99 in 100 of its frames", busiest.cpuMs.percentile(99), FRAME_LIMIT_MS, "ms");

    const LevelCost patchiest = std::ranges::max(costs, {}, &LevelCost::drawCalls);
    report.atMost("Most draw calls in any frame (" + patchiest.name + ")", patchiest.drawCalls,
                  DRAW_CALL_LIMIT, "");
}
