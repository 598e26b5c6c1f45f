/*
 * Runs the whole game from launch to the lobby and checks what the player sees and hears and which
 * signals go out to the peer. The start-up tests let the files load, step through splash, intro
 * and lobby, and disturb that path with a lost focus, a minimised window or a blocked disk. The
 * signal tests send payloads in through notify() and read the answers from the peer, the log,
 * LocalData and the saved records. Scene, clock and LocalData are reached through static calls, so
 * a WholeGame has to exist before the helpers look at the current scene.
 */
#include "BuildSettings.h"
#include "Game/framework/LocalData.h"
#include "Game/menus/InitScene.h"
#include "LibSxkit/IoHandle.h"
#include "support/LogCapture.h"
#include "support/WholeGame.h"

#include <filesystem>
#include <future>
#include <gmock/gmock.h>
#include <set>

using namespace plugin;
using namespace test;
using namespace testing;

namespace {

std::vector<std::string> images()
{
    return shownImages(*BaseScene::getCurrentScene());
}

std::vector<std::string> texts()
{
    return shownTexts(*BaseScene::getCurrentScene());
}

// Takes the way of a real signal: one named value, serialized and handed over as a C string. That
// text is a temporary, which lives until the call returns.
void notify(int code, const char* name, const plib::Dynamic& value)
{
    Payload payload;
    payload.insert(name, value);
    __INVOKE_CB_NOTIFY_SIGNAL(code, payload.serialize().c_str());
}

// The text that the peer records for a submission; a leaderboard entry has its value appended to
// it.
std::string submitted(const char* id)
{
    return std::string("action=1 key=") + id;
}

TEST(StartUp, ShowsTheSplashThenTheIntroWithEightCaptionsThenTheLobby)
{
    WholeGame game;
    game.waitForFiles();
    // Just short of the change: the splash still stands alone and silent after 1950 ms, and the
    // wait below has to see the intro soon after.
    game.run(1950);
    EXPECT_THAT(images(), ElementsAre("logo_ci.png"));
    EXPECT_THAT(game.sounds().musicStarts, IsEmpty());
    EXPECT_THAT(game.peer().codes(), ElementsAre(SIGNAL_CHECK_NETWORK, SIGNAL_TRACK_EVENT));
    EXPECT_TRUE(LocalData::instance()->getNetworkAvailable());

    ASSERT_TRUE(game.runUntil([] { return images().size() > 1; }, 150));
    EXPECT_THAT(images(), AllOf(Contains("intro_title.png"), Not(Contains("logo_ci.png"))));
    EXPECT_EQ(game.sounds().music, "bgm_lobby.mp3");

    // A caption stays for many steps, and the set counts it once, so the eight are distinct texts.
    // The condition also gathers them as it is polled, because they are gone once the lobby is
    // there.
    std::set<std::string> captions;
    ASSERT_TRUE(game.runUntil(
        [&] {
            EXPECT_LE(texts().size(), 1u);
            for (const std::string& caption : texts())
                captions.insert(caption);
            return game.scene<MainScene>() != nullptr;
        },
        500));
    EXPECT_EQ(captions.size(), 8u);

    const MainScene* lobby = &game.goToLobby();
    game.run(500);
    // The lobby that the intro led to is still the same object, and it did not start the music a
    // second time.
    EXPECT_EQ(game.scene<MainScene>(), lobby);
    EXPECT_THAT(game.sounds().musicStarts, SizeIs(1));
    EXPECT_THAT(game.peer().sent(SIGNAL_TRACK_EVENT), ElementsAre("action=LAUNCH category=APP"));
}

TEST(StartUp, SetsItsLabelsInTheLanguageOfItsTexts)
{
    // Which decides how the signs that the language shares with others are drawn.
    WholeGame game({}, {.locale = "ja_JP"});
    game.waitForFiles();
    std::vector<const engine::Label*> labels;
    ASSERT_TRUE(
        game.runUntil([&] { return !(labels = shownLabels(*BaseScene::getCurrentScene())).empty(); }));
    for (const engine::Label* label : labels)
        EXPECT_EQ(label->getFont().language, "ja") << label->getText();
}

TEST(StartUp, LoadingGoesOnInAWindowWithoutTheFocusAndTheLobbyRestsThereUntilItIsBack)
{
    WholeGame game;
    game.waitForFiles();
    game.run(300);
    game.loseFocus();
    game.run(5000);

    const MainScene* lobby = game.scene<MainScene>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->isInRunningScene());
    EXPECT_TRUE(engine::director().isPaused());
    EXPECT_EQ(game.sounds().music, "bgm_lobby.mp3");
    EXPECT_FALSE(game.sounds().musicPaused);
    // The lobby has been reached but the director is paused, so running on must not move the game
    // time. The music plays on, unlike in the minimised window.
    const long long held = BaseScene::getGameTime();
    game.run(500);
    EXPECT_EQ(BaseScene::getGameTime(), held);

    game.regainFocus();
    game.step();
    EXPECT_GT(BaseScene::getGameTime(), held);
    EXPECT_EQ(&game.goToLobby(), lobby);
}

TEST(StartUp, AWindowRestoredWhileLoadingGoesOnAndItsLobbyRuns)
{
    WholeGame game;
    game.waitForFiles();
    game.run(300);
    game.enterBackground();
    game.run(300);
    // Makes sure that the window comes back while the game is still loading; with the lobby
    // already there, this would test something else.
    ASSERT_EQ(game.scene<MainScene>(), nullptr);
    game.enterForeground();
    game.run(5000);

    const MainScene* lobby = game.scene<MainScene>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->isActivated());
    EXPECT_FALSE(engine::director().isPaused() || game.sounds().musicPaused);
    const long long before = BaseScene::getGameTime();
    game.run(500);
    EXPECT_GE(BaseScene::getGameTime(), before + 500);
}

TEST(StartUp, LoadingGoesOnInAMinimisedWindowUntilTheLobbyWhichIsHeldStill)
{
    // Created before the game, so that it catches the lines of the start-up as well.
    const LogCapture log;
    WholeGame game;
    game.waitForFiles();
    game.run(300);
    game.enterBackground();
    EXPECT_TRUE(game.sounds().musicPaused);
    game.run(5000);

    const MainScene* lobby = game.scene<MainScene>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->isActivated());
    EXPECT_TRUE(engine::director().isPaused());
    // The intro started the lobby's music behind the window, and it waits there.
    EXPECT_EQ(game.sounds().music, "bgm_lobby.mp3");
    EXPECT_TRUE(game.sounds().musicPaused);
    const long long held = BaseScene::getGameTime();
    game.run(1000);
    EXPECT_EQ(BaseScene::getGameTime(), held);

    game.enterForeground();
    // One step is enough to wake the lobby, its music and the game clock.
    game.step();
    EXPECT_TRUE(lobby->isInRunningScene() && lobby->isActivated());
    EXPECT_FALSE(game.sounds().musicPaused);
    EXPECT_GT(BaseScene::getGameTime(), held);
    EXPECT_EQ(&game.goToLobby(), lobby);
    EXPECT_THAT(game.sounds().musicStarts, SizeIs(1));
    EXPECT_TRUE(log.contains("GameApp::onStop() the scene works on in the background."));
}

TEST(StartUp, LoadsEverySheetAndEffectThatTheGameShips)
{
    const LogCapture log;
    WholeGame game;
    game.goToLobby();

    // Walks the resources themselves, so a new sound or sheet is covered without a change here.
    // The intro's sheet is left out of the check against the InitScene log.
    for (const auto& file : std::filesystem::recursive_directory_iterator(projectResources())) {
        const std::string name = file.path().filename();
        if (name.starts_with("snd_")) {
            EXPECT_THAT(game.sounds().preloaded, Contains(name));
        } else if (name.ends_with(".plist") && name != "sheet_intro.plist") {
            EXPECT_TRUE(log.contains("InitScene::initTextureCache(): " + name)) << name;
        }
    }
}

TEST(StartUp, WaitsForSlowFilesAndThenDeliversEarlySignalsBeforeItsOwn)
{
    std::promise<void> diskWakesUp;
    // Occupies the file worker before the game is built, so the game's own files have to wait. The
    // future is shared because a plain one can't be copied, and a lambda holding it couldn't be
    // either.
    sxlib::IoHandle::instance().process([awake = diskWakesUp.get_future().share()] { awake.wait(); });
    WholeGame game(Progress().level(0, 0, 1).file());
    // Both arrive before the game can handle them. If they were delivered in the wrong order,
    // signing out would come last and the check for GPGActivated below would fail.
    notify(SIGNAL_TOGGLE_GOOGLE_PLAY, "action", ACTION_OFF);
    notify(SIGNAL_TOGGLE_GOOGLE_PLAY, "action", ACTION_ON);

    game.run(4000);
    EXPECT_EQ(game.scene<InitScene>()->getState(), InitScene::State::AwaitConfiguration);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(game.sounds().music, "bgm_lobby.mp3");
    EXPECT_THAT(game.peer().codes(), IsEmpty());

    diskWakesUp.set_value();
    EXPECT_EQ(game.goToLobby().getModalCount(), 0);
    EXPECT_TRUE(LocalData::instance()->getGPGActivated());
    // The leaderboard entry is the answer to the early sign-in, and it goes out ahead of the two
    // signals of the start-up.
    EXPECT_THAT(game.peer().codes(),
                ElementsAre(SIGNAL_LEADERBOARD, SIGNAL_CHECK_NETWORK, SIGNAL_TRACK_EVENT));
}

TEST(Signals, SigningInReportsWhatTheRecordsHaveEarned)
{
    Progress progress = Progress().level(0, 0, 3).level(0, 1, RECORD_NO_STARS).level(2, 0, 1);
    progress.records.deadCount = 10;
    WholeGame game(progress.file());
    game.goToLobby();

    game.useControl(MainScene::BUTTON_GAME_SERVICE);
    game.step(2);

    EXPECT_TRUE(LocalData::instance()->getGPGActivated());
    EXPECT_THAT(game.peer().sent(SIGNAL_ACHIEVEMENT),
                ElementsAre(submitted(settings::ACHIEVEMENT_IDS[ACHIEVEMENT_DEATHS_10])));
    // Planets 0 and 2 have records and are reported; planet 1 has none and is left out.
    EXPECT_THAT(game.peer().sent(SIGNAL_LEADERBOARD),
                ElementsAre(submitted(settings::LEADERBOARD_IDS[0]) + " value=4200",
                            submitted(settings::LEADERBOARD_IDS[2]) + " value=1800"));
    EXPECT_TRUE(game.savedRecords().achievementFlags.get(ACHIEVEMENT_DEATHS_10));
}

TEST(Signals, SigningOutAwayFromTheLobbyShowsNothing)
{
    WholeGame game(Progress().file());
    const LevelScene& choice = game.goToPlanets();
    notify(SIGNAL_TOGGLE_GOOGLE_PLAY, "action", ACTION_ON);
    notify(SIGNAL_TOGGLE_GOOGLE_PLAY, "action", ACTION_OFF);

    EXPECT_FALSE(LocalData::instance()->getGPGActivated());
    // Neither signal may open a dialog over the choice of levels.
    EXPECT_TRUE(choice.isAtRest());
}

TEST(Signals, OddOnesChangeNothing)
{
    WholeGame game;
    const MainScene& lobby = game.goToLobby();

    // Two payloads per signal, an empty one and one with text where a number belongs, and one
    // "dropped" line for each. The capture is new in every round, so the count starts at nothing.
    for (const int code : {SIGNAL_CHECK_NETWORK, SIGNAL_TOGGLE_GOOGLE_PLAY, SIGNAL_RESULT}) {
        const LogCapture log;
        __INVOKE_CB_NOTIFY_SIGNAL(code, "");
        notify(code, code == SIGNAL_RESULT ? "return" : "action", "3");
        EXPECT_THAT(log.lines(), AllOf(SizeIs(2), Each(HasSubstr("is dropped")))) << code;
    }
    // Well-formed, but 7 is no known action, so the network stays available and the lobby at rest.
    notify(SIGNAL_CHECK_NETWORK, "action", 7);
    notify(SIGNAL_TOGGLE_GOOGLE_PLAY, "action", 7);
    notify(SIGNAL_TOGGLE_GAME_CENTER, "action", ACTION_OFF);
    EXPECT_TRUE(LocalData::instance()->getNetworkAvailable());
    EXPECT_TRUE(lobby.isAtRest());

    const LogCapture log;
    // The counterpart: valid values do get through, so the silence above is not that of a dead
    // channel.
    notify(SIGNAL_RESULT, "return", -4);
    notify(SIGNAL_CHECK_NETWORK, "action", ACTION_OFF);
    EXPECT_TRUE(log.contains("result: -4"));
    EXPECT_FALSE(LocalData::instance()->getNetworkAvailable());
}

} // namespace
