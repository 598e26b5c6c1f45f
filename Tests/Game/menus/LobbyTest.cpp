/*
 * Plays the lobby as a user would: the Play button, the side menu with its volume switches, the
 * platform buttons, and the dialogs that stack over them. The Lobby fixture brings a player with a
 * saved game to a lobby at rest, and each case acts from there by taps, the back key, a change of
 * focus or an answer from the platform. Several cases let two of these overlap, to check that the
 * later one neither triggers nor blocks the wrong thing.
 */
#include "BuildSettings.h"
#include "Game/framework/Helper.h"
#include "Game/framework/SharedData.h"
#include "Game/play/PlayScene.h"
#include "support/LogCapture.h"
#include "support/WholeGame.h"

#include <gmock/gmock.h>

using namespace plugin;
using namespace test;
using namespace testing;

namespace {

/// A player who has finished the tutorial, in the lobby.
class Lobby : public Test {
protected:
    std::vector<std::string> alerts() const { return shownTexts(*lobby.getLayer(LAYER_DIALOG)); }

    float savedVolume(const char* name) const
    {
        // Pending writes have to finish first, or the file could still hold the former volume. The
        // value is read from the file itself, where it is stored under the hash of its name.
        game.waitForFiles();
        plib::DynamicMap<int> settings;
        settings.deserialize(readFile(game.writableFolder() + "AppConf.xml").c_str());
        return settings.at(nameHash(name)).cast<float>();
    }

    /// Asks the platform, which answers two frames later.
    void signOut()
    {
        // The toggle is a sign-out just for a player who is signed in, so the state is set anew on
        // each call and signOut() can be repeated.
        game.peer().signedIn = true;
        helper::toggleGooglePlay();
        game.step(2);
    }

    // The game must stay declared before the members below: the lobby reference is taken from it,
    // and members are initialised in the order of their declaration.
    WholeGame game{Progress().file()};
    MainScene& lobby = game.goToLobby();
    const std::string quitText = Helper::getLocalizedText("quit_title");
    const std::string logoutText = Helper::getLocalizedText("logout_title");
};

TEST(NewPlayer, PlayLeadsToTheFirstTutorialMap)
{
    // Without a saved game the player counts as new, and Play starts the tutorial at map 0 instead
    // of opening the level choice.
    WholeGame game;
    game.goToLobby();
    game.useControl(MainScene::BUTTON_PLAY);

    EXPECT_TRUE(game.scene<PlayScene>());
    EXPECT_EQ(SharedData::instance()->at(SharedData::PLAYMODE).cast<int>(), PLAYMODE_TUTORIAL);
    EXPECT_EQ(SharedData::instance()->at(SharedData::INDEX).cast<int>(), 0);
}

TEST_F(Lobby, PlayLeadsToTheCarouselWhateverWasPlayedLast)
{
    SharedData::instance()->insert(SharedData::CATEGORY, 0);
    game.useControl(MainScene::BUTTON_PLAY);

    EXPECT_FALSE(game.await<LevelScene>().isZoomedIn());
    EXPECT_THAT(game.sounds().effects, ElementsAre("snd_click.mp3"));
    // The lobby's music runs on into the level choice; a second start would be heard as a break.
    EXPECT_THAT(game.sounds().musicStarts, SizeIs(1));
}

TEST_F(Lobby, TheSideMenuSwitchesAndSavesTheVolumesWhileItIsOpen)
{
    const engine::Vec2 musicSwitch{80, 240};
    const engine::Vec2 soundSwitch{80, 400};
    // With the menu still closed, a tap where the switch will lie must change nothing.
    game.tap(musicSwitch);
    EXPECT_EQ(game.sounds().musicVolume, 1);

    game.useControl(MainScene::BUTTON_OPTIONS);
    ASSERT_EQ(lobby.getMenuState(), MainScene::MenuState::Open);
    game.tap(musicSwitch);
    EXPECT_EQ(game.sounds().musicVolume, 0);
    EXPECT_EQ(savedVolume("volume_bgm"), 0);
    EXPECT_EQ(savedVolume("volume_sfx"), 1);

    // Closed, its switches lie hidden behind the options button.
    game.useControl(MainScene::BUTTON_OPTIONS);
    EXPECT_EQ(lobby.getMenuState(), MainScene::MenuState::Closed);
    game.tap(soundSwitch);
    EXPECT_EQ(game.sounds().effectsVolume, 1);

    // A new lobby shows what is stored.
    game.goToPlanets();
    game.goToLobby();
    game.useControl(MainScene::BUTTON_OPTIONS);
    // The new lobby has to start from music off and sound on, so that these taps store 1 and 0.
    // Had it come up with the music shown as on, the first tap would store 0 again.
    game.tap(musicSwitch);
    game.tap(soundSwitch);
    EXPECT_EQ(savedVolume("volume_bgm"), 1);
    EXPECT_EQ(savedVolume("volume_sfx"), 0);
}

TEST_F(Lobby, ThePlatformButtonsAskAtMostOnceASecond)
{
    const test::LogCapture log;
    // The rounds begin at about 0, 0.9 and 1.1 s. The second is too early and stays silent; the
    // third counts, so the second is measured from the last accepted press, not from the refused
    // one. Two buttons in two rounds give the four clicks.
    for (const long long pause : {900, 200, 0}) {
        game.useControl(MainScene::BUTTON_SOCIAL_PAGE);
        game.useControl(MainScene::BUTTON_GAME_SERVICE);
        game.run(pause);
    }
    EXPECT_EQ(game.sounds().count("snd_click.mp3"), 4);
    EXPECT_THAT(game.peer().sent(SIGNAL_TOGGLE_GOOGLE_PLAY), SizeIs(2));
    const bool hasPage = *settings::SOCIAL_PAGE;
    EXPECT_THAT(game.peer().sent(SIGNAL_LAUNCH_WEB_PAGE),
                AllOf(SizeIs(hasPage ? 2 : 0), Each(std::string("uri=") + settings::SOCIAL_PAGE)));
    // With no page set, the button still clicks, but it sends nothing and writes a log line
    // instead.
    EXPECT_EQ(log.contains("no social page"), !hasPage);
}

TEST_F(Lobby, TheBackKeyAsksWhetherToQuit)
{
    game.goBack();
    EXPECT_THAT(alerts(), ElementsAre(quitText));
    game.goBack();
    EXPECT_THAT(alerts(), IsEmpty());

    game.goBack();
    game.useButton(POPUP_KEY_CANCEL);
    EXPECT_TRUE(lobby.isAtRest());
    EXPECT_FALSE(game.hasQuit());

    game.goBack();
    game.tapButton(POPUP_KEY_CONFIRM);
    EXPECT_TRUE(game.runUntil([&] { return game.hasQuit(); }, 400));
}

TEST_F(Lobby, WhatMovesWhenTheFocusGoesGoesOnToItsEnd)
{
    game.pressBack();
    game.step(5);
    // The last child of the topmost dialog is its panel. A scale below 1 proves that it is still
    // growing when the focus goes.
    const engine::Node* panel = lobby.getLayer(LAYER_DIALOG)->getChildren().back()->getChildren().back();
    ASSERT_LT(panel->getScale(), 1);
    game.loseFocus();
    game.run(400);
    EXPECT_EQ(panel->getScale(), 1);
    EXPECT_EQ(lobby.getAnimationStack(), 0);
    EXPECT_THAT(alerts(), ElementsAre(quitText));

    // A fade to the planets, half-way.
    game.regainFocus();
    game.goBack();
    game.tap(game.control(MainScene::BUTTON_PLAY));
    game.step(6);
    game.loseFocus();
    game.run(1000);
    ASSERT_NE(game.scene<LevelScene>(), nullptr);
    EXPECT_TRUE(game.scene<LevelScene>()->isInRunningScene());
    // The focus is still away here, and the music must play on regardless.
    EXPECT_FALSE(game.sounds().musicPaused);
}

TEST_F(Lobby, TheSignOutAlertStacksOnOtherDialogs)
{
    game.goBack();
    signOut();
    signOut();
    game.settle();
    // Each sign-out adds an alert of its own, even when the same one is already open, and they are
    // closed from the top down.
    EXPECT_THAT(alerts(), ElementsAre(quitText, logoutText, logoutText));

    game.useButton(POPUP_KEY_PRIMARY);
    game.goBack();
    EXPECT_THAT(alerts(), ElementsAre(quitText));

    // Also on one that is closing.
    game.tapButton(POPUP_KEY_CANCEL);
    signOut();
    game.settle();
    EXPECT_THAT(alerts(), ElementsAre(logoutText));
    game.goBack();
    game.goToPlanets();
}

TEST_F(Lobby, ASignOutDoesNotHoldUpALobbyThatIsBeingLeft)
{
    game.tap(game.control(MainScene::BUTTON_PLAY));
    signOut();
    ASSERT_TRUE(game.runUntil([&] { return lobby.isNavigating(); }));
    // The first sign-out comes right after the tap on Play, this one once the change of scene has
    // begun. Neither alert may keep the level choice from arriving and coming to rest.
    signOut();
    EXPECT_TRUE(game.await<LevelScene>().isAtRest());
}

TEST_F(Lobby, AFingerThatLiftsAfterTheBackKeyDoesNothing)
{
    const engine::Vec2 play = middleOf(game.control(MainScene::BUTTON_PLAY));
    game.touchDown(play);
    game.goBack();
    game.touchUp(play);
    game.settle();
    // Play was touched before the quit question opened over it, so the lift must not start the
    // game. Below, the roles are reversed: the finger is on the yes while the key closes the
    // question.
    ASSERT_EQ(game.scene<MainScene>(), &lobby);

    const engine::Vec2 yes = middleOf(*game.findButton(POPUP_KEY_CONFIRM));
    game.touchDown(yes);
    game.pressBack();
    game.touchUp(yes);
    game.settle();
    EXPECT_FALSE(game.hasQuit());
    EXPECT_TRUE(lobby.isAtRest());
}

TEST_F(Lobby, OfTheButtonsThatAFingerLiftsOnUnderTheQuitQuestionOnlyTheOptionsClick)
{
    for (const auto& [key, clicks] : {std::pair(MainScene::BUTTON_OPTIONS, true),
                                      {MainScene::BUTTON_GAME_SERVICE, false},
                                      {MainScene::BUTTON_PLAY, false}}) {
        const engine::Vec2 button = middleOf(game.control(key));
        game.touchDown(button);
        game.goBack();
        // Copied after the question has opened, so that a difference can come from the lifted
        // finger alone.
        auto heard = game.sounds().effects;
        if (clicks)
            heard.push_back("snd_click.mp3");
        game.touchUp(button);
        EXPECT_EQ(game.sounds().effects, heard) << key;
        game.goBack();
    }
    // The options button gives its click, yet the menu is closed at the end.
    EXPECT_EQ(lobby.getMenuState(), MainScene::MenuState::Closed);
    EXPECT_THAT(game.peer().sent(SIGNAL_TOGGLE_GOOGLE_PLAY), IsEmpty());
    EXPECT_EQ(game.scene<MainScene>(), &lobby);
}

TEST_F(Lobby, PlayStartsAfterANoticeOfNoConnection)
{
    lobby.showNetworkNotConnected();
    game.settle();
    EXPECT_THAT(alerts(), ElementsAre("Network is not available."));
    // Closing the notice is what leads on to the level choice; this case does not touch the Play
    // button.
    game.useButton(POPUP_KEY_PRIMARY);
    EXPECT_TRUE(game.scene<LevelScene>());
}

TEST_F(Lobby, TheTitleThrowsOffEverySparkThatItGathers)
{
    const auto sparksAfter = [&](long long ms) {
        game.run(ms);
        return std::ranges::count(shownImages(lobby), "intro_p0.png");
    };
    EXPECT_EQ(sparksAfter(1000), 30);
    EXPECT_EQ(sparksAfter(2000), 60);
    // The counts are taken at 1, 3 and 28.4 s. Ten further rounds of 2400 ms leave 30 sparks, no
    // more than at the start, so none pile up.
    EXPECT_EQ(sparksAfter(1400 + 10 * 2400), 30);
}

} // namespace
