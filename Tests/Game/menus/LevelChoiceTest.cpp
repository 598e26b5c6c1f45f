/*
 * Drives the level choice through a simulated game: the carousel of planets, the grid of levels
 * behind each planet, the level dialog and the prompts shown over them. A case writes a saved game
 * with Progress, starts a WholeGame on it, and moves by taps and the back key. It then reads the
 * scene's nodes, the saved records, the sounds and the signals sent to the platform. SharedData
 * carries planet, level and play mode from one scene to the next, so what a case leaves there
 * decides where the next scene opens.
 */
#include "BuildSettings.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Scenes.h"
#include "Game/framework/SharedData.h"
#include "Game/menus/LevelGrid.h"
#include "Game/menus/PlanetPanel.h"
#include "Game/play/PlayScene.h"
#include "support/WholeGame.h"

#include <gmock/gmock.h>

using namespace plugin;
using namespace test;
using namespace testing;

namespace {

const engine::Node& handleOf(const LevelScene& choice, int planet)
{
    return *choice.getPlanetPanel(planet)->getMarkedNode(planet_panel::HANDLE);
}

// Cells are registered under consecutive keys from CELL, so level 3 is found under CELL + 3.
const engine::Node& cellOf(const LevelScene& choice, int level)
{
    return *choice.getGrid()->getInteractiveNode(level_grid::CELL + level);
}

std::vector<std::string> dialogTexts(const LevelScene& choice)
{
    return shownTexts(*choice.getLayer(LAYER_DIALOG));
}

/// The planet's levels on which a tap opens the level dialog.
std::vector<int> openLevels(WholeGame& game, int planet)
{
    const LevelScene& choice = game.goToGrid(planet);
    std::vector<int> open;
    // The size of the interactive map serves as the number of levels, which holds as long as the
    // grid registers nothing but its cells there.
    for (int level = 0; level < std::ssize(choice.getGrid()->getInteractiveMap()); ++level) {
        game.tapLevel(level);
        if (choice.getModalCount() > 0) {
            open.push_back(level);
            // The dialog has to go before the next tap: left open, it would keep the modal count
            // above zero and the next level would pass as open too.
            game.goBack();
        }
    }
    return open;
}

/// Comes to the level choice as a level of the planet does.
LevelScene& returnFromLevel(WholeGame& game, int planet)
{
    game.goToLobby().fadeTo(scenes::createLevelScene);
    // The choice takes the planet from here and opens on its grid if the planet is unlocked. Play
    // in the lobby leads to the carousel instead, whatever value is left here, which is why this
    // helper fades to the scene directly.
    SharedData::instance()->insert(SharedData::CATEGORY, planet);
    return game.await<LevelScene>();
}

// A total of stars, the number of planets the carousel then shows, and how many of them, counted
// from planet 0, open on a tap.
struct Unlocking {
    int stars = 0;
    int shown = 0;
    int unlocked = 0;
};

class Planets : public TestWithParam<Unlocking> {};

TEST_P(Planets, OpenWithTheTotalOfStars)
{
    WholeGame game(Progress().totalStars(GetParam().stars).file());
    const LevelScene& choice = game.goToPlanets();
    ASSERT_EQ(choice.getPlanetCount(), GetParam().shown);
    // The achievement for the last planet must be saved on arrival at the carousel, before that
    // planet is tapped, and must stay unset while five are shown.
    EXPECT_EQ(game.savedRecords().achievementFlags.get(ACHIEVEMENT_PLANET_X_OPENED), GetParam().shown == 6);

    for (int planet = 0; planet < choice.getPlanetCount(); ++planet) {
        game.turnToPlanet(planet);
        game.tapPlanet();
        // With 36 stars planets 0 and 1 zoom in, while 2, 3 and 4 are shown but stay shut.
        EXPECT_EQ(choice.isZoomedIn(), planet < GetParam().unlocked) << planet;
        game.goToPlanets();
    }
}

// The totals lie on both sides of a limit. One star more than 35 opens the second planet. At 254
// the five planets shown are open, and at 255 the sixth appears and is open at once.
INSTANTIATE_TEST_SUITE_P(LevelChoice, Planets,
                         Values(Unlocking{35, 5, 1}, Unlocking{36, 5, 2}, Unlocking{254, 5, 5},
                                Unlocking{255, 6, 6}));

TEST(LevelChoice, OnlyThePlanetInTheMiddleIsLargeMovesAndOpens)
{
    WholeGame game(Progress().totalStars(36).file());
    const LevelScene& choice = game.goToPlanets();
    game.run(500);
    game.turnToPlanet(1);
    // Planet 0 has floated above its home for a while when planet 1 takes the middle. It must stay
    // at the height it had reached, so the same value is expected half a second later, while
    // planet 1 has begun to rise.
    const float restingHeight = handleOf(choice, 0).getY();
    game.run(500);

    EXPECT_GT(restingHeight, planet_panel::HOME.y);
    EXPECT_EQ(handleOf(choice, 0).getY(), restingHeight);
    EXPECT_GT(handleOf(choice, 1).getY(), planet_panel::HOME.y);
    // Planets 0 and 2 are equally far from the middle, so the difference in size comes from the
    // lock: 36 stars open planet 0 but not planet 2.
    EXPECT_FLOAT_EQ(handleOf(choice, 0).getScale(), 1);
    EXPECT_FLOAT_EQ(handleOf(choice, 1).getScale(), 2);
    EXPECT_FLOAT_EQ(handleOf(choice, 2).getScale(), 0.5f);
    EXPECT_EQ(game.sounds().count("snd_slide.mp3"), 1);

    const std::string dot = "level_sate_shadow.png";
    // Five planets give five places, and the cursor stands in the second, for planet 1.
    EXPECT_THAT(shownImages(*choice.getMarkedNode(LevelScene::PAGE_INDICATOR)),
                ElementsAre(dot, "level_indicator_cursor.png", dot, dot, dot));

    game.tap(*choice.getPlanetPanel(0));
    EXPECT_FALSE(choice.isZoomedIn());
}

TEST(LevelChoice, ATapThatSendsTheCarouselBackDoesNotOpenThePlanetOnItsWayIn)
{
    WholeGame game(Progress().totalStars(36).file());
    const LevelScene& choice = game.goToPlanets();
    // A flick of 60 units to the left is enough to turn to the next planet.
    const engine::Vec2 flicked = engine::visibleSize().center() - engine::Vec2(60, 0);
    game.touchDown(engine::visibleSize().center());
    game.touchMove(flicked);
    game.touchUp(flicked);
    game.step();
    ASSERT_EQ(choice.getCurrentPlanet(), 1);

    // A single step after the flick, planet 1 already counts as the current one though its panel
    // is still travelling. The tap turns the carousel back to planet 0, and must not zoom in on
    // the planet it touched.
    game.tap(*choice.getPlanetPanel(1));
    game.step();
    EXPECT_EQ(choice.getCurrentPlanet(), 0);
    EXPECT_FALSE(choice.isZoomedIn());
}

TEST(LevelChoice, ALevelOpensWhenTheOneBeforeIsClearedOrSkipped)
{
    WholeGame game(Progress()
                       .level(0, 0, 2)
                       .level(0, 1, RECORD_STARTED)
                       .level(0, 4, RECORD_SKIPPED)
                       .level(0, 7, RECORD_NO_STARS)
                       .level(0, 14, 3)
                       .level(1, 10, 3)
                       .file());

    // Level 0 needs nothing before it. Level 1 opens by the stars of 0, level 5 by the skip of 4,
    // and level 8 because 7 was cleared, if without stars. Level 2 stays shut since 1 was merely
    // started. A level's own record does not open it, as 4, 7 and 14 show, and the record on
    // planet 1 has no effect here.
    EXPECT_THAT(openLevels(game, 0), ElementsAre(0, 1, 5, 8));
    const LevelScene& choice = game.await<LevelScene>();
    EXPECT_THAT(shownImages(cellOf(choice, 0)), Contains("level_star.png").Times(2));
    EXPECT_THAT(shownImages(cellOf(choice, 2)), Contains("level_lock.png"));
}

TEST(LevelChoice, BonusLevelsAppearWithThePlanetsOwnStars)
{
    // Planet 4 is not visited below, but its 51 stars are needed: they raise the sum from 229 to
    // 280, past the 255 that open planet 5.
    WholeGame game(Progress()
                       .planetStars(0, 44)
                       .planetStars(1, 45)
                       .planetStars(2, 47)
                       .planetStars(3, 48)
                       .planetStars(4, 51)
                       .planetStars(5, 45)
                       .file());

    // A planet has 15 regular levels. Its own stars add the 16th at 45 and the 17th at 48, so 44
    // gives 15 levels, 47 still gives 16, and 48 gives 17. Planet 5 stays at 15 with 45 stars.
    for (const auto& [planet, levels] : {std::pair{0, 15}, {1, 16}, {2, 16}, {3, 17}, {5, 15}}) {
        EXPECT_THAT(openLevels(game, planet), SizeIs(levels)) << planet;
        // A bonus level that is not yet earned is left out of the grid rather than shown with a
        // lock.
        EXPECT_THAT(shownImages(*game.await<LevelScene>().getGrid()), Not(Contains("level_lock.png")))
            << planet;
    }
}

// The record of a level before and after the player enters it, and the analytics event that the
// entry sends.
struct Start {
    int recordBefore = 0;
    int recordAfter = 0;
    const char* event = nullptr;
};

class Playing : public TestWithParam<Start> {};

TEST_P(Playing, MarksANewLevelAsStartedAndTellsTheAnalytics)
{
    // The 36 stars open planet 1, and the skip of its level 1 opens level 2, the one entered.
    WholeGame game(
        Progress().totalStars(36).level(1, 1, RECORD_SKIPPED).level(1, 2, GetParam().recordBefore).file());
    game.enterLevel(1, 2);

    const SharedData& parameters = *SharedData::instance();
    EXPECT_EQ(parameters.at(SharedData::CATEGORY).cast<int>(), 1);
    EXPECT_EQ(parameters.at(SharedData::INDEX).cast<int>(), 2);
    EXPECT_EQ(parameters.at(SharedData::PLAYMODE).cast<int>(), PLAYMODE_LEVEL);
    EXPECT_EQ(starRecordOf(game.savedRecords(), 1, 2), GetParam().recordAfter);
    EXPECT_EQ(game.peer().sent(SIGNAL_TRACK_EVENT).back(),
              std::string("action=") + GetParam().event + " category=PLAY label=1_2");
}

// Entering turns just the never played record into a started one; a skip or a clear must not be
// overwritten. The event tells whether the level was cleared before, so a skipped level still
// counts as PLAY_BEFORE, and a clear without stars as PLAY_AFTER.
INSTANTIATE_TEST_SUITE_P(LevelChoice, Playing,
                         Values(Start{RECORD_NEVER_PLAYED, RECORD_STARTED, "PLAY_BEFORE"},
                                Start{RECORD_SKIPPED, RECORD_SKIPPED, "PLAY_BEFORE"},
                                Start{RECORD_NO_STARS, RECORD_NO_STARS, "PLAY_AFTER"}));

TEST(LevelChoice, OnlyAStartedLevelWithARegularOneAfterItCanBeSkipped)
{
    WholeGame game(Progress()
                       .planetStars(0, 33)
                       .level(0, 11, RECORD_SKIPPED)
                       .level(0, 12, RECORD_NO_STARS)
                       .level(0, 13, RECORD_STARTED)
                       .planetStars(1, 42)
                       .level(1, 14, RECORD_STARTED)
                       .file());

    // Level 13 alone qualifies. Of planet 0, level 11 is already skipped and 12 is cleared. Level
    // 14 of planet 1 is started but is the last regular one, with 15 and 16 being bonus levels.
    // Level 0 of planet 2 has not been started.
    for (const auto& [planet, level] : {std::pair{0, 0}, {0, 11}, {0, 12}, {0, 13}, {1, 14}, {2, 0}}) {
        game.goToGrid(planet);
        game.tapLevel(level);
        // The grid below has cells under the same keys as the dialog's side buttons.
        const auto& dialog = static_cast<const Panel&>(game.control(SURFACE_MODAL_DIALOG));
        EXPECT_EQ(dialog.getInteractiveNode(POPUP_KEY_LEVEL_SKIP)->isVisible(), level == 13) << level;
        EXPECT_FALSE(dialog.getInteractiveNode(POPUP_KEY_LEVEL_LEADERBOARD)->isVisible());
    }
}

TEST(LevelChoice, EverySkipIsSavedAndOpensTheNextLevel)
{
    WholeGame game(Progress().totalStars(36).level(1, 0, RECORD_STARTED).level(1, 1, RECORD_STARTED).file());
    game.goToGrid(1);

    // Both skips happen in one visit, so the second shows that the grid still works after the
    // first and that the earlier record is not lost.
    for (const int level : {0, 1}) {
        game.tapLevel(level);
        game.useButton(POPUP_KEY_LEVEL_SKIP);
        EXPECT_EQ(starRecordOf(game.savedRecords(), 1, level), RECORD_SKIPPED);
        EXPECT_TRUE(game.await<LevelScene>().isZoomedIn());
    }
    // Level 2 has no record of its own and is open through the skip of level 1.
    EXPECT_THAT(openLevels(game, 1), ElementsAre(0, 1, 2));
    EXPECT_TRUE(game.savedRecords().achievementFlags.get(ACHIEVEMENT_FIRST_SKIP));
    // Two skips report the achievement once.
    EXPECT_THAT(game.peer().sent(SIGNAL_ACHIEVEMENT), SizeIs(1));
    EXPECT_EQ(game.peer().sent(SIGNAL_TRACK_EVENT).back(), "action=SKIP category=PLAY label=1_1");
}

TEST(LevelChoice, ReopensThePlanetLastPlayedAndGoesBackStepByStep)
{
    WholeGame game(Progress().totalStars(36).file());
    game.enterLevel(1, 0);
    game.tap(engine::visibleSize().center());
    game.goBack();
    // The back key has paused the game; leaving from there takes a second dialog, which asks for
    // confirmation.
    game.useButton(POPUP_KEY_PAUSE_BACK);
    game.useButton(POPUP_KEY_CONFIRM);

    const LevelScene& choice = game.await<LevelScene>();
    const std::string planet = "level_planet_f3.png";
    const std::string cell = "level_sate_f3.png";
    // On the grid the planet's picture is gone and its cells are shown; after zooming out the
    // reverse is expected.
    EXPECT_THAT(shownImages(choice), AllOf(Contains(cell), Not(Contains(planet))));
    EXPECT_EQ(game.sounds().music, "bgm_lobby.mp3");
    game.tapLevel(0);
    ASSERT_EQ(choice.getModalCount(), 1);

    // Each step back undoes one thing: the first closes the level dialog, the next leaves the grid
    // for the carousel, and the last goes to the lobby.
    game.goBack();
    EXPECT_TRUE(choice.isZoomedIn());

    game.useControl(LevelScene::BUTTON_BACK);
    EXPECT_EQ(choice.getCurrentPlanet(), 1);
    EXPECT_THAT(shownImages(choice), AllOf(Contains(planet), Not(Contains(cell))));
    EXPECT_EQ(handleOf(choice, 1).getScale(), 2);
    // Nothing of the zoom may remain: the planet's front is fully opaque again, and the name on
    // the neighbouring panel has its full size.
    EXPECT_EQ(choice.getPlanetPanel(1)->getMarkedNode(planet_panel::FRONT)->getOpacity(), engine::OPAQUE);
    EXPECT_EQ(choice.getPlanetPanel(0)->getMarkedNode(planet_panel::NAME)->getScale(), 1);

    game.goBack();
    EXPECT_TRUE(game.scene<MainScene>());
}

TEST(LevelChoice, OpensOnTheCarouselWhenTheLastLevelHasCostItsPlanet)
{
    // Even with the star of level 0 on planet 5 added, the total is at most 254, one short of what
    // that planet needs. The choice must not open a grid for a planet that the carousel no longer
    // shows.
    WholeGame game(Progress().totalStars(253).level(5, 0, 1).file());
    EXPECT_FALSE(returnFromLevel(game, 5).isZoomedIn());
}

TEST(LevelChoice, AZoomEndsWellAfterAStallAndIgnoresInputMeanwhile)
{
    WholeGame game(Progress().file());
    const LevelScene& choice = game.goToPlanets();
    const engine::Vec2 middle = engine::visibleSize().center();

    game.tap(middle);
    game.step();
    game.tap(middle);
    game.pressBack();
    // One long step of a second has to carry the zoom to its exact end, scale 1. The second tap
    // and the back key came during the zoom, and the single planet sound shows that the tap did
    // not start another.
    game.stepBy(1000);
    ASSERT_TRUE(choice.isAtRest());
    EXPECT_EQ(choice.getGrid()->getScale(), 1);
    EXPECT_EQ(game.sounds().count("snd_planet.mp3"), 1);
}

TEST(LevelChoice, AFingerThatLiftsAfterTheBackKeyDoesNothing)
{
    WholeGame game(Progress().file());
    const LevelScene& choice = game.goToGrid(0);

    const engine::Vec2 back = middleOf(game.control(LevelScene::BUTTON_BACK));
    game.touchDown(back);
    game.pressBack();
    game.touchUp(back);
    game.settle();
    // The key has zoomed out to the carousel. Had the lifted finger counted as a press of the back
    // button too, the scene would have gone on to the lobby.
    ASSERT_EQ(game.scene<LevelScene>(), &choice);

    const engine::Vec2 planet = engine::visibleSize().center();
    game.touchDown(planet);
    game.pressBack();
    // The finger lifts once the scene is already on its way out, when a zoom would clash with the
    // change to the lobby.
    ASSERT_TRUE(game.runUntil([&] { return choice.isNavigating(); }));
    game.touchUp(planet);
    EXPECT_FALSE(choice.isZoomedIn());
    game.await<MainScene>();
}

TEST(LevelChoice, TheGameServiceButtonsNeedASignIn)
{
    WholeGame game(Progress().file());
    const LevelScene& choice = game.goToPlanets();
    for (const int button : {LevelScene::BUTTON_ACHIEVEMENT, LevelScene::BUTTON_LEADERBOARD}) {
        game.useControl(button);
        EXPECT_THAT(dialogTexts(choice), ElementsAre(Helper::getLocalizedText("gp_not_connected")));
        game.goBack();
    }

    game.goToLobby();
    // This signs the player in, after which the same two buttons reach the platform.
    game.useControl(MainScene::BUTTON_GAME_SERVICE);
    game.goToPlanets();
    game.turnToPlanet(3);
    game.useControl(LevelScene::BUTTON_ACHIEVEMENT);
    game.useControl(LevelScene::BUTTON_LEADERBOARD);
    // The single entry in each list also shows that the taps before the sign-in sent nothing. The
    // leaderboard is the one of the planet in the middle, here 3.
    EXPECT_THAT(game.peer().sent(SIGNAL_ACHIEVEMENT), ElementsAre("action=0"));
    EXPECT_THAT(game.peer().sent(SIGNAL_LEADERBOARD),
                ElementsAre(std::string("action=0 key=") + settings::LEADERBOARD_IDS[3]));
}

/// The parameter is the answer to the first prompt.
class RateUs : public TestWithParam<PopupKey> {
protected:
    /// What the level choice says when the player comes to it with so many clears.
    std::vector<std::string> promptAt(int clears)
    {
        game.goToLobby();
        // The count can only be raised, so successive calls need equal or growing numbers:
        // promptAt(5) after promptAt(15) would still see 15.
        while (LocalData::instance()->getClearCount() < clears)
            LocalData::instance()->increaseClearCount();
        game.useControl(MainScene::BUTTON_PLAY);
        return dialogTexts(game.await<LevelScene>());
    }

    WholeGame game{Progress().file()};
};

TEST_P(RateUs, AsksAtFiveClearsAndAfterANoOnceMoreAtFifteen)
{
    const bool agrees = GetParam() == POPUP_KEY_CONFIRM;
    EXPECT_THAT(promptAt(4), IsEmpty());
    ASSERT_THAT(promptAt(5), ElementsAre(Helper::getLocalizedText("rateus1")));
    EXPECT_TRUE(game.savedRecords().localFlags.get(FLAG_FIRST_RATE_US_SHOWN));

    game.useButton(GetParam());
    // A yes to the first prompt marks the second as shown too, which keeps it from coming at
    // fifteen. After a no the flag stays unset.
    EXPECT_EQ(game.savedRecords().localFlags.get(FLAG_SECOND_RATE_US_SHOWN), agrees);
    EXPECT_THAT(game.peer().sent(SIGNAL_LAUNCH_APP_STORE), SizeIs(agrees ? 1 : 0));
    EXPECT_THAT(promptAt(5), IsEmpty());
    EXPECT_THAT(promptAt(14), IsEmpty());

    if (!agrees) {
        ASSERT_THAT(promptAt(15), ElementsAre(Helper::getLocalizedText("rateus2")));
        game.useButton(POPUP_KEY_CONFIRM);
    }
    EXPECT_THAT(promptAt(15), IsEmpty());
    // Both ways end with one visit to the store: after the first prompt for a yes, after the
    // second for a no.
    EXPECT_THAT(game.peer().sent(SIGNAL_LAUNCH_APP_STORE),
                ElementsAre(std::string("package=") + settings::STORE_PACKAGE));
}

INSTANTIATE_TEST_SUITE_P(LevelChoice, RateUs, Values(POPUP_KEY_CONFIRM, POPUP_KEY_CANCEL));

TEST(LevelChoice, TheBackKeyDeclinesAPromptOverAReopenedGrid)
{
    WholeGame game(Progress().clears(5).file());
    const LevelScene& choice = returnFromLevel(game, 0);
    ASSERT_EQ(choice.getModalCount(), 1);
    // The key must reach the prompt alone: it closes as a no, and the grid beneath stays zoomed
    // in.
    game.goBack();

    EXPECT_THAT(game.peer().sent(SIGNAL_LAUNCH_APP_STORE), IsEmpty());
    EXPECT_TRUE(choice.isZoomedIn());
    // The five clears are a mere counter and leave no record on a level, so level 0 is the one
    // that opens.
    EXPECT_THAT(openLevels(game, 0), ElementsAre(0));
}

/// Five clears of a single level bring the first prompt, and fifteen the second, so their words count
/// clears, not levels. English is the model of every other table.
TEST(LevelChoice, ThePromptsOfClearsOfOneLevelSpeakOfClears)
{
    for (const auto& [clears, id] : {std::pair{5, "rateus1"}, {15, "rateus2"}}) {
        Progress progress;
        progress.level(0, 0, RECORD_ALL_STARS).clears(clears);
        // For 15 clears the first prompt is marked as shown, as it is for a player who declined it
        // at five; for 5 it is still due.
        progress.records.localFlags.set(FLAG_FIRST_RATE_US_SHOWN, clears > 5);
        WholeGame game(progress.file());
        const std::vector<std::string> texts = dialogTexts(returnFromLevel(game, 0));
        ASSERT_THAT(texts, ElementsAre(Helper::getLocalizedText(id)));
        EXPECT_THAT(texts[0], AllOf(HasSubstr(" clears"), Not(HasSubstr("level")))) << id;
    }
}

TEST(LevelChoice, MeteorsComeAtASteadyPaceAndLeaveNothingBehind)
{
    WholeGame game(Progress().file());
    game.goToLobby();
    const int nodesInLobby = game.liveNodes();

    const LevelScene& choice = game.goToPlanets();
    const auto meteorsAfter = [&](long long ms) {
        game.run(ms);
        return std::ranges::count(shownImages(choice), "bg_meteor1.png");
    };
    // Time runs on between the calls, so these counts are taken 1.5, 1.7 and 3.5 s after arrival.
    // They fit a meteor about every 600 ms, and 40 s of flight at that pace give 40 000 / 600, or
    // at most 67 in the air.
    EXPECT_EQ(meteorsAfter(1500), 0);
    EXPECT_EQ(meteorsAfter(200), 1);
    EXPECT_EQ(meteorsAfter(1800), 4);
    // None flies longer than 40 s.
    EXPECT_LE(meteorsAfter(60'000), 67);

    game.goToGrid(0);
    game.goToLobby();
    // The lobby must have as many nodes as before the visit, so planets, grid and meteors have to
    // be gone.
    EXPECT_EQ(game.liveNodes(), nodesInLobby);
}

} // namespace
