// From a device without a save file to the end of the credits, by touches and the back key alone.

#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/menus/CreditScene.h"
#include "Game/play/PlayScene.h"
#include "plib/Format.h"
#include "support/LogCapture.h"
#include "support/Pilot.h"
#include "support/WholeGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using namespace test;
using namespace testing;

namespace {

constexpr int TUTORIAL_MAPS = 3;
constexpr unsigned PATIENCE = 60; ///< Attempts at one level.
constexpr long long TUTORIAL_MAP_LIMIT_MS = 60'000;
constexpr long long RESULT_SCREEN_MS = 5000;
constexpr long long CREDITS_LIMIT_MS = 60'000;

// Looks for the whole text in the current language among those of the current scene. A label that
// merely contains it does not count.
bool shows(const char* textId)
{
    return std::ranges::count(shownTexts(*BaseScene::getCurrentScene()), Helper::getLocalizedText(textId));
}

/// A star has run out, or the time has.
bool isLostCause(const PlayScene& play)
{
    const auto starsLeft = std::ranges::count_if(play.getBoard().getItems(), &ItemObject::active);
    // Stars taken and stars still to be had must add up to all of them. With one taken and one
    // active the sum is 2, and the attempt is given up.
    return play.getStars() + starsLeft < RECORD_ALL_STARS ||
           play.getElapsedTime() > AppConst::PlanetTimeScoreMax().at(play.getCategory());
}

class PlayThrough : public Test {
protected:
    // Each map is awaited anew, and its index is checked to show that clearing one has led to the
    // next. The result screen is left only after the last.
    void playTutorial()
    {
        game.goToLobby();
        game.useControl(MainScene::BUTTON_PLAY);
        for (int map = 0; map < TUTORIAL_MAPS; ++map) {
            const PlayScene& play = game.await<PlayScene>();
            ASSERT_TRUE(play.isTutorial());
            ASSERT_EQ(play.getLevelIndex(), map);
            tapToStart();
            // The condition also plays. It runs again and again while the game does, and answers a
            // hint that has stopped the level.
            const auto cleared = [&] {
                obeyHint(play);
                return play.getBoard().isCleared();
            };
            ASSERT_TRUE(game.runUntil(cleared, TUTORIAL_MAP_LIMIT_MS)) << "tutorial map " << map;
        }
        leaveResultScreen();
    }

    /// Tries again and again, until the grid shows three stars.
    void winLevel(int planet, int level)
    {
        // Levels count from 0 in the code and from 1 in the name, so level 14 of PLUTO is "PLUTO
        // 15".
        const std::string name = plib::make_str("%0 %1", AppConst::PlanetName().at(planet), level + 1);
        game.enterLevel(planet, level);
        for (unsigned attempt = 0; attempt < PATIENCE; ++attempt) {
            // A failed attempt has already restarted the level. One that cleared it with too few
            // stars goes on to the grid and enters the level again. Both use up the same patience.
            if (!clearOrRestart(attempt))
                continue;
            leaveResultScreen();
            returnToGrid(name);
            if (LocalData::instance()->getRecordStar(planet, level) == RECORD_ALL_STARS)
                return;
            game.enterLevel(planet, level);
        }
        // FAIL only returns from this method, so the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        FAIL() << name << " was never won with three stars.";
    }

    LogCapture log;
    WholeGame game;
    /// What came between a result screen and the grid, and after which level.
    std::vector<std::string> interludes;
    // Counts clears with too few stars as well, because the save file's count is compared with it
    // at the end. An attempt that was given up is in neither counter.
    int clears = 0;
    int deaths = 0;

private:
    void tapToStart() { game.tap(engine::visibleSize().center()); }

    void obeyHint(const PlayScene& play)
    {
        // A cleared level does not run either, so it has to be told apart from one that waits at a
        // hint.
        if (play.isRunning() || play.getBoard().isCleared())
            return;
        const bool rotate = play.getMarkedNode(HUD_ROTATE_HINT)->isVisible();
        game.tap(WholeGame::control(rotate ? HUD_ROTATE : HUD_REVERSE));
    }

    /// One attempt, which ends on the result screen (true) or before the start of the next.
    bool clearOrRestart(unsigned attempt)
    {
        const PlayScene& play = game.await<PlayScene>();
        tapToStart();
        // The pilot steers before each frame. The loop ends when the level stops or three stars
        // are out of reach.
        for (Pilot pilot(play, attempt); play.isRunning() && !isLostCause(play); game.step())
            pilot.steer();

        // The outcome is asked for only after things have settled. A level that is neither dead
        // nor cleared was given up and is restarted from the pause dialog.
        game.settle();
        if (play.getBoard().isDead()) {
            ++deaths;
            game.useButton(POPUP_KEY_DEAD_RETRY);
        } else if (play.getBoard().isCleared()) {
            ++clears;
            return true;
        } else {
            game.goBack();
            game.useButton(POPUP_KEY_PAUSE_RESTART);
        }
        return false;
    }

    void leaveResultScreen()
    {
        game.run(RESULT_SCREEN_MS);
        game.useButton(POPUP_KEY_PRIMARY);
    }

    void returnToGrid(const std::string& level)
    {
        // Handles what may come on the way in the order in which it can appear: the fake ending or
        // the credits before the grid, then a prompt on the grid itself.
        if (shows("ending_fake_1")) {
            interludes.push_back("fake ending after " + level);
            // Its one button lies over the result screen.
            game.useControl(SURFACE_MODAL_DIALOG + 1);
        } else if (game.scene<CreditScene>()) {
            interludes.push_back("credits after " + level);
            // The button cannot be touched from the start, so the credits run until it can.
            game.runUntil([] { return WholeGame::control(CreditScene::BUTTON_BACK).isTouchable(); },
                          CREDITS_LIMIT_MS);
            game.useControl(CreditScene::BUTTON_BACK);
        }

        game.await<LevelScene>();
        if (shows("rateus1")) {
            interludes.push_back(plib::make_str("first prompt after clear %0", clears));
            // Whoever agrees is not asked again.
            game.useButton(POPUP_KEY_CANCEL);
        } else if (shows("rateus2")) {
            interludes.push_back(plib::make_str("second prompt after clear %0", clears));
            // Agreeing here sends the one app store signal that the test expects.
            game.useButton(POPUP_KEY_CONFIRM);
        }
    }
};

TEST_F(PlayThrough, NewPlayerWinsEveryStarAndSeesTheCredits)
{
    ASSERT_TRUE(std::filesystem::is_empty(game.writableFolder()));
    ASSERT_NO_FATAL_FAILURE(playTutorial());
    // The order matters, since the expected interludes name the level or the number of clears
    // after which they came.
    for (int planet = 0; planet < AppConst::PLANET_COUNT; ++planet)
        for (int level = 0; level < AppConst::PlanetStarMaxLevel().at(planet); ++level)
            ASSERT_NO_FATAL_FAILURE(winLevel(planet, level));

    EXPECT_THAT(interludes, ElementsAre("first prompt after clear 5", "second prompt after clear 15",
                                        "fake ending after PLUTO 15", "credits after PLANET X 15"));
    EXPECT_THAT(game.peer().sent(plugin::SIGNAL_LAUNCH_APP_STORE), SizeIs(1));

    // Read from the save file and not from the running game, so the checks below also cover the
    // saving.
    const Records saved = game.savedRecords();
    int stars = 0;
    for (int planet = 0; planet < AppConst::PLANET_COUNT; ++planet)
        for (int level = 0; level < AppConst::PlanetStarMaxLevel().at(planet); ++level)
            stars += starRecordOf(saved, planet, level);
    EXPECT_EQ(stars, 300);
    EXPECT_EQ(saved.clearCount, clears);
    EXPECT_EQ(saved.deadCount, deaths);
    for (const int flag :
         {FLAG_FIRST_RATE_US_SHOWN, FLAG_SECOND_RATE_US_SHOWN, FLAG_FAKE_ENDING_SHOWN, FLAG_CREDITS_SHOWN})
        EXPECT_TRUE(saved.localFlags.get(flag)) << "flag " << flag;
}

} // namespace
