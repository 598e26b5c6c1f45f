// The game's own three tutorial maps, played as their hints say.

#include "Game/play/PlayRig.h"

#include "BuildSettings.h"
#include "Game/framework/Helper.h"

using namespace test;
using namespace testing;

namespace {

class Tutorial : public PlayRig {
protected:
    /// Starts the map, and presses everything in vain until the script halts the player.
    void watch()
    {
        start();
        const auto presses = heard("snd_reverse.mp3") + heard("snd_rotate.mp3");
        ASSERT_TRUE(game.runUntil([this] {
            if (!scene().isRunning())
                return true;
            for (const engine::Vec2 button : {REVERSE_BUTTON, ROTATE_BUTTON, PAUSE_BUTTON})
                game.tap(button);
            game.pressBack();
            return false;
        }));
        EXPECT_EQ(heard("snd_reverse.mp3") + heard("snd_rotate.mp3"), presses);
        EXPECT_EQ(scene().getModalCount(), 0);
    }

    /// The board stands, one hint shows, and only its button gets the script any further.
    void obey(HudId hint)
    {
        const bool reverse = hint == HUD_REVERSE_HINT;
        const int step = scene().getTutorialStep();
        game.tap(reverse ? ROTATE_BUTTON : REVERSE_BUTTON);
        game.run(5000);
        EXPECT_FALSE(scene().isRunning());
        EXPECT_TRUE(scene().getMarkedNode(hint)->isVisible());
        EXPECT_EQ(shown("tut_arrow0"), 1);
        EXPECT_THAT(layer(LAYER_DIALOG).getChildren(), IsEmpty());

        game.tap(reverse ? REVERSE_BUTTON : ROTATE_BUTTON);
        EXPECT_EQ(scene().getTutorialStep(), step + 1);
        game.step();
    }

    static void expectText(const char* textId)
    {
        EXPECT_THAT(shownTexts(scene()), Contains(Helper::getLocalizedText(textId)));
    }

    void finishMap(int nextMap)
    {
        runToClear();
        game.run(LEAVE_MS);
        ASSERT_EQ(scene().getLevelIndex(), nextMap);
    }
};

TEST_F(Tutorial, NewcomerWhoFollowsTheHintsEarnsTheFirstAchievement)
{
    openTutorial(0);
    expectText("your_character");
    watch();
    obey(HUD_REVERSE_HINT);
    expectText("tutevent1");
    EXPECT_EQ(shown("route_") + shown("eff_bridge_clockwise") + shown("eff_bridge_anticlockwise"), 0);
    EXPECT_EQ(shown("btn_rotate") + shown("btn_pause") + shown("ui_star"), 0);
    EXPECT_EQ(timeLabel(), "");
    finishMap(1);

    watch();
    EXPECT_GT(shown("route_"), 0);
    obey(HUD_ROTATE_HINT);
    expectText("tutevent2");
    finishMap(2);

    EXPECT_THAT(shownTexts(scene()), IsSupersetOf({"1ST", "2ND", "3RD"}));
    watch();
    obey(HUD_REVERSE_HINT);
    obey(HUD_ROTATE_HINT);
    expectText("tutevent3");
    EXPECT_EQ(shown("tut_arrow0"), 0);
    int stars = 0;
    for (const char* order : {"1ST", "2ND", "3RD"}) {
        ASSERT_TRUE(game.runUntil([&] { return scene().getStars() > stars; })) << order;
        const long long lifetimeMs = 4000 * (stars + 1);
        EXPECT_GT(lifetimeMs - scene().getElapsedTime(), 1000) << order << " leaves no time to spare";
        EXPECT_THAT(shownTexts(scene()), Not(Contains(order)));
        ++stars;
    }
    EXPECT_THAT(game.peer().signals, IsEmpty());

    runToClear();
    EXPECT_TRUE(game.savedRecords().achievementFlags.get(ACHIEVEMENT_TUTORIAL));
    EXPECT_THAT(game.peer().sent(plugin::SIGNAL_ACHIEVEMENT),
                ElementsAre(HasSubstr(settings::ACHIEVEMENT_IDS[ACHIEVEMENT_TUTORIAL])));
    EXPECT_EQ(records().getClearCount(), 0);

    game.run(5000);
    EXPECT_EQ(heard("snd_result_star.mp3"), 3);
    EXPECT_EQ(heard("snd_result_record.mp3"), 0);
    press(POPUP_KEY_PRIMARY, LEAVE_MS);
    EXPECT_EQ(place(), "levels");
}

TEST_F(Tutorial, BothButtonsAreFreeOnceTheyAreTaught)
{
    for (const int map : {1, 2}) {
        openTutorial(map);
        watch();
        if (map == 2)
            obey(HUD_REVERSE_HINT);
        obey(HUD_ROTATE_HINT);

        game.sounds().effects.clear();
        game.tap(REVERSE_BUTTON);
        game.tap(ROTATE_BUTTON);
        EXPECT_THAT(game.sounds().effects, ElementsAre("snd_reverse.mp3", "snd_rotate.mp3"));
        game.step();
        EXPECT_TRUE(scene().isRunning());
    }
}

TEST_F(Tutorial, DeathRestartsTheMapWithoutADialog)
{
    openTutorial(1, DEADLY_LEVEL);
    start();
    runToDeath();
    game.run(1000 + LEAVE_MS);
    EXPECT_FALSE(board().isDead());
    EXPECT_EQ(scene().getLevelIndex(), 1);
    EXPECT_TRUE(scene().isTutorial());
}

TEST_F(Tutorial, PlayerWhoStartsOnTheGoalIsHaltedOnlyAfterTheStartTap)
{
    openTutorial(1, R"(
        .

        .

        .

        .   .   .   .   .   .   +-P>+   +---+
                                |     H     |
        .   .   .   .   .   .   +---+   +---+)");
    EXPECT_EQ(scene().getTutorialStep(), 0);
    start();
    game.step();
    obey(HUD_ROTATE_HINT);
}

} // namespace
