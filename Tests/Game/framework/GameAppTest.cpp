/*
 * Launches the real `GameApp` in the harness and checks when it stands still and what it reports
 * as the process dies. The app gets its first scene from `scenes::createInitScene`, defined here
 * to return a bare one. Going to the background stops the game and the music at once, while losing
 * the focus lets running tasks finish first. Game time is the measure in both: it must not advance
 * while the game is held, and must go on from the same value afterwards.
 */
#include "Game/framework/GameApp.h"
#include "Game/framework/Scenes.h"
#include "engine/app/Director.h"
#include "plib/Error.h"
#include "support/BareScene.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

BaseScene* scenes::createInitScene()
{
    BaseScene::initTimer();
    return test::BareScene::create();
}

namespace {

TEST(GameApp, RunsTheFirstSceneAndHoldsItStillInTheBackground)
{
    const test::LogCapture quiet;
    GameApp app;
    test::GameHarness game({.screen = {1024, 768}});
    ASSERT_TRUE(game.launch(app));
    game.step();

    const BaseScene* scene = BaseScene::getCurrentScene();
    EXPECT_TRUE(scene->isInRunningScene());
    // The screen is 1024 by 768, but scenes still see their own width of 1334.
    EXPECT_EQ(engine::visibleSize().width, 1334);

    // The second trip shows that coming back restores everything the next pause needs. The 500 ms
    // spent in the background must not appear in the game time, so only the 20 ms step after it
    // counts.
    for (int trip = 0; trip < 2; ++trip) {
        const long long before = BaseScene::getGameTime();
        game.enterBackground();
        game.run(500);
        EXPECT_FALSE(scene->isActivated());
        EXPECT_TRUE(game.sounds().musicPaused && engine::director().isPaused());

        game.enterForeground();
        game.stepBy(20);
        EXPECT_TRUE(scene->isActivated());
        EXPECT_FALSE(game.sounds().musicPaused || engine::director().isPaused());
        EXPECT_EQ(BaseScene::getGameTime(), before + 20);
    }
}

TEST(GameApp, HoldsAWindowWithoutTheFocusStillOnceNothingButWhatMovesForEverIsLeftToMove)
{
    const test::LogCapture log;
    GameApp app;
    test::GameHarness game;
    ASSERT_TRUE(game.launch(app));
    game.step();
    BaseScene* scene = BaseScene::getCurrentScene();
    engine::Node* spinner = engine::Node::create();
    scene->addChild(spinner);
    // This action never ends, so waiting for it would mean never holding the game. It must not
    // count as something left to move, though it has to stop with the rest.
    spinner->runAction(engine::act::forever(engine::act::rotateBy(1, 90)));
    const auto held = [] { return engine::director().isPaused(); };

    for (const bool minimisedOnTheWay : {false, true}) {
        SCOPED_TRACE(minimisedOnTheWay ? "minimised on the way" : "in sight");
        bool finished = false;
        scene->runDependentTask(spinner, 300, [&finished](engine::Node*) { finished = true; });
        const long long before = BaseScene::getGameTime();
        game.loseFocus();
        // The task needs 300 ms. After 200 the game still runs, and after 400 the task has
        // finished and the game is held.
        game.run(200);
        EXPECT_FALSE(held());
        EXPECT_GE(BaseScene::getGameTime(), before + 200);

        game.run(200);
        EXPECT_TRUE(finished && held());
        EXPECT_FALSE(scene->isActivated() || game.sounds().musicPaused);
        const long long heldAt = BaseScene::getGameTime();
        const float turned = spinner->getRotation();
        game.run(1000);
        EXPECT_EQ(BaseScene::getGameTime(), heldAt);
        EXPECT_EQ(spinner->getRotation(), turned);

        // Back in sight, but still without the focus, it stays held.
        if (minimisedOnTheWay) {
            game.enterBackground();
            game.enterForeground();
            EXPECT_TRUE(held());
            EXPECT_FALSE(game.sounds().musicPaused);
        }
        game.regainFocus();
        EXPECT_TRUE(scene->isActivated() && !held());
        game.stepBy(20);
        EXPECT_EQ(BaseScene::getGameTime(), heldAt + 20);
        EXPECT_NE(spinner->getRotation(), turned);
    }
    EXPECT_TRUE(log.contains("BaseScene::invokeFocus() 0"));
    EXPECT_TRUE(log.contains("BaseScene::invokeFocus() 1"));
}

/// Ends the process as an exception does that nothing catches.
template <class Exception>
void dieOf(const char* message)
{
    try {
        throw Exception(message);
    } catch (...) {
        std::terminate();
    }
}

TEST(GameApp, SaysOnceWhatWentWrongBeforeAnAbort)
{
    GameApp app;
    test::GameHarness game;
    game.launch(app);
    EXPECT_DEATH(std::terminate(), "^sxlib::traceStack");

    // The anchor and the unbroken text between message and trace leave no room for a second report
    // of the reason. The bare `std::terminate` above has no exception to name and must begin with
    // the trace.
    const char* const once = "^An error thrown:\n  the reason\nsxlib::traceStack";
    EXPECT_DEATH(dieOf<std::out_of_range>("the reason"), once);
    EXPECT_DEATH(dieOf<plib::error>("the reason"), once);
}

} // namespace
