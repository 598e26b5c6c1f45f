// Moments so short that the monkey may miss them, tried frame by frame.

#include "Game/play/PlayScene.h"
#include "engine/app/Director.h"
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
        // The condition does the interrupting too. It asks for the scene first, so the
        // interruptions end as soon as that scene exists.
        game.runUntil([&] {
            if (game.scene<Scene>())
                return true;
            game.enterBackground();
            // Sent between leaving and returning, so the sign-out reaches the game while it is in
            // the background.
            __INVOKE_CB_NOTIFY_SIGNAL(plugin::SIGNAL_TOGGLE_GOOGLE_PLAY, signedOut.serialize().c_str());
            advanceClock(60'000);
            game.enterForeground();
            WholeGame::waitForFiles();
            return false;
        });
        // The scene exists by now but may still be on its way in, so it gets some more time to
        // take input.
        return game.await<Scene>(2000);
    }

    // Expects a level that has just been entered. The last confirmation is left to the caller, who
    // can then interrupt what follows it.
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
    // A single minute in the background, had it counted, would have added 60000.
    EXPECT_LT(interruptUntil<PlayScene>().getElapsedTime(), 100);

    openQuitDialog();
    game.tapButton(POPUP_KEY_CONFIRM);
    EXPECT_TRUE(interruptUntil<LevelScene>().isZoomedIn());
}

TEST_F(Interruption, AFingerThatLiftsInAnyFrameOfAFadeChangesNothing)
{
    constexpr int FADE_FRAMES = 20;
    for (const int key : {LevelScene::CAROUSEL, LevelScene::BUTTON_BACK, LevelScene::BUTTON_LEADERBOARD}) {
        // Both ends count, so each control is tried with 21 different moments of lifting.
        for (int frames = 0; frames <= FADE_FRAMES; ++frames) {
            game.goToPlanets();
            const engine::Vec2 place = middleOf(game.control(key));
            game.touchDown(place);
            // The finger must be down before the back key starts the fade, so that only its
            // lifting falls into it.
            game.pressBack();
            game.step(frames);

            // A copy taken after the back key, so a sound of the key itself does not count against
            // the finger.
            const auto heard = game.sounds().effects;
            game.touchUp(place);
            EXPECT_EQ(game.sounds().effects, heard) << "control " << key << ", frame " << frames;
            EXPECT_TRUE(game.await<MainScene>().isAtRest());
        }
    }
}

TEST_F(Interruption, ALevelBehindAnotherWindowRestsPausedAndItsMenuAnswersAsSoonAsTheFocusIsBack)
{
    PlayScene& level = game.enterLevel(0, 0);
    game.useControl(SURFACE_MODAL_DIALOG);
    game.run(500);
    ASSERT_TRUE(level.isRunning());

    // It pauses at once, and rests once what it had begun has come to its end.
    game.loseFocus();
    // Read before the director pauses. If the level's clock ran on until then, the comparison
    // below would fail.
    const long long elapsed = level.getElapsedTime();
    ASSERT_TRUE(game.runUntil([] { return engine::director().isPaused(); }, 1000));
    EXPECT_FALSE(game.sounds().musicPaused);
    // The game's time is read only now, for it may still move until the director has paused.
    const long long held = BaseScene::getGameTime();
    game.run(3000);
    EXPECT_EQ(BaseScene::getGameTime(), held);
    EXPECT_EQ(level.getElapsedTime(), elapsed);

    game.regainFocus();
    game.tapButton(POPUP_KEY_PRIMARY);
    game.settle();
    EXPECT_TRUE(level.isRunning());
    game.run(500);
    // The clock goes on from where it stood, which shows that the level was resumed.
    EXPECT_GT(level.getElapsedTime(), elapsed);
}

TEST(Tutorial, RunsOnBehindAnotherWindowUntilItsHintWhereItRests)
{
    const LogCapture quiet;
    WholeGame game;
    game.goToLobby();
    game.useControl(MainScene::BUTTON_PLAY);
    const PlayScene& play = game.await<PlayScene>();
    ASSERT_TRUE(play.isTutorial());
    game.tap(engine::visibleSize().center());
    game.run(100);
    ASSERT_TRUE(play.isRunning());

    game.loseFocus();
    // A copy, to be compared with the place where the player is once the game rests. A difference
    // proves that the level went on without the focus.
    const auto was = play.getBoard().getPlayer().position;
    ASSERT_TRUE(game.runUntil([] { return engine::director().isPaused(); }, 60'000));
    EXPECT_FALSE(play.isRunning());
    EXPECT_NE(play.getBoard().getPlayer().position, was);
}

} // namespace
