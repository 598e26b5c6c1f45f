// Moments so short that the monkey may miss them, tried frame by frame.

#include "Game/play/PlayScene.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"
#include "support/WholeGame.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

class Interruption : public testing::Test {
protected:
    /// Runs frames until a `Scene` takes input. Before each, the game spends a minute in the background
    /// and is signed out there.
    template <class Scene>
    Scene& interruptUntil()
    {
        plugin::Payload signedOut;
        signedOut.insert("action", static_cast<int>(plugin::ACTION_OFF));
        game.runUntil([&] {
            if (game.scene<Scene>())
                return true;
            game.enterBackground();
            __INVOKE_CB_NOTIFY_SIGNAL(plugin::SIGNAL_TOGGLE_GOOGLE_PLAY, signedOut.serialize().c_str());
            advanceClock(60'000);
            game.enterForeground();
            WholeGame::waitForFiles();
            return false;
        });
        return game.await<Scene>(2000);
    }

    void openQuitDialog()
    {
        game.goBack();
        game.goBack();
        game.useButton(POPUP_KEY_PAUSE_BACK);
    }

    const LogCapture quiet;
    WholeGame game{Progress().file()};
};

TEST_F(Interruption, TheBackgroundAndASignalInEveryFrameOfEveryChangeOfScene)
{
    interruptUntil<MainScene>();
    game.tap(game.control(MainScene::BUTTON_PLAY));
    EXPECT_TRUE(interruptUntil<LevelScene>().isAtRest());

    game.tapPlanet();
    game.tapLevel(0);
    game.tapButton(POPUP_KEY_CONFIRM);
    EXPECT_LT(interruptUntil<PlayScene>().getElapsedTime(), 100);

    openQuitDialog();
    game.tapButton(POPUP_KEY_CONFIRM);
    EXPECT_TRUE(interruptUntil<LevelScene>().isZoomedIn());
}

TEST_F(Interruption, AFingerThatLiftsInAnyFrameOfAFadeChangesNothing)
{
    constexpr int FADE_FRAMES = 20;
    for (const int key : {LevelScene::CAROUSEL, LevelScene::BUTTON_BACK, LevelScene::BUTTON_LEADERBOARD}) {
        for (int frames = 0; frames <= FADE_FRAMES; ++frames) {
            game.goToPlanets();
            const engine::Vec2 place = middleOf(game.control(key));
            game.touchDown(place);
            game.pressBack();
            game.step(frames);

            const auto heard = game.sounds().effects;
            game.touchUp(place);
            EXPECT_EQ(game.sounds().effects, heard) << "control " << key << ", frame " << frames;
            EXPECT_TRUE(game.await<MainScene>().isAtRest());
        }
    }
}

} // namespace
