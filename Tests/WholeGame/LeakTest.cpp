#include "Game/framework/AppConst.h"
#include "Game/play/PlayScene.h"
#include "support/LogCapture.h"
#include "support/TestRandom.h"
#include "support/WholeGame.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

constexpr int ROUNDS = 200;
constexpr int LEVELS_PER_PLANET = 15;

/// Plays a moment of a level, and leaves by whichever dialog the back key or an enemy has brought up.
void visitLevel(WholeGame& game, int planet, int level)
{
    const PlayScene& play = game.enterLevel(planet, level);
    game.goBack();
    game.tap(WholeGame::control(HUD_ROTATE));
    game.run(500);
    game.drawCalls();

    if (play.isRunning())
        game.pressBack();
    game.settle();
    if (play.getBoard().isDead()) {
        game.tapButton(POPUP_KEY_DEAD_QUIT);
    } else {
        game.useButton(POPUP_KEY_PAUSE_BACK);
        game.tapButton(POPUP_KEY_CONFIRM);
    }
    game.await<LevelScene>();
}

// The first round and the last are at the same level, so that they end on the same grid. Those between
// them go through every planet.
TEST(Leaks, After200RoundsAsManyNodesAndTexturesAreAliveAsAfterTheFirst)
{
    const LogCapture log;
    WholeGame game(Progress().totalStars(300).file());
    const auto countAfterFirstLevel = [&] {
        // The level choice's meteors come by chance.
        seedRandom(1);
        visitLevel(game, 0, 0);
        return std::pair(WholeGame::liveNodes(), WholeGame::liveTextures());
    };

    const auto afterFirst = countAfterFirstLevel();
    for (int round = 1; round < ROUNDS - 1; ++round)
        visitLevel(game, round / LEVELS_PER_PLANET % AppConst::PLANET_COUNT, round % LEVELS_PER_PLANET);
    EXPECT_EQ(countAfterFirstLevel(), afterFirst);
}

} // namespace
