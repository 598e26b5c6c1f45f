// A level from its intro to its end, and the records that it leaves.

#include "Game/play/PlayRig.h"

#include "BuildSettings.h"
#include "plib/Format.h"
#include "support/TestClock.h"
#include "support/Text.h"
#include "support/Throws.h"

using namespace test;
using namespace testing;
using engine::Vec2;

namespace {

// The clock can be moved by hand here, so long and even negative times are tested without playing
// them.
class Level : public PlayRig {
protected:
    /// Plays a level that clears itself, as if it had taken so much longer.
    void clearLate(std::string_view drawing, long long ms)
    {
        play(drawing);
        // One frame passes after the start tap, so the level is already under way when the clock
        // jumps.
        game.step();
        advanceClock(ms);
        runToClear();
    }
};

constexpr std::string_view STARLESS_LEVEL = R"(
    .   +-P>+   +---+
        |     =     |
    .   +---+   +---+)";

TEST_F(Level, IntroTakesNoInputAndNoTimeUntilTheStartTap)
{
    open(ENDLESS_LEVEL, 2);
    const auto startPosition = board().getPlayer().position;
    // The budget is 100 seconds on planet 0 and 10 more on each of the next two, hence 120 on
    // planet 2.
    EXPECT_EQ(timeLabel(), "120.0");
    EXPECT_EQ(game.sounds().music, "bgm_play.mp3");
    EXPECT_FALSE(nodeOf(board().getPlayer()).isVisible());

    game.run(1400);
    // Both inputs fall into the intro and must stay without effect: no sound follows the one of
    // the player's birth, and no pause menu opens.
    game.tap(REVERSE_BUTTON);
    game.pressBack();
    EXPECT_THAT(game.sounds().effects, ElementsAre("snd_born.mp3"));

    game.run(5000);
    EXPECT_TRUE(nodeOf(board().getPlayer()).isVisible());
    EXPECT_EQ(board().getPlayer().position, startPosition);

    // The start tap is not also a press of the button that lies under it.
    game.tap(REVERSE_BUTTON);
    game.run(1050);
    // At 2.2 cells a second the player gets 2.31 cells to the right in 1050 ms. Had the tap also
    // pressed the reverse button, x would have fallen. The label cuts 118.95 down to 118.9.
    EXPECT_GT(board().getPlayer().position.x, startPosition.x + 2);
    EXPECT_EQ(timeLabel(), "118.9");
}

TEST_F(Level, PictureFollowsTheBoardThroughAReversalAndATurn)
{
    play(ENDLESS_LEVEL);
    const engine::Node& player = nodeOf(board().getPlayer());
    const engine::Node& bridge = *layer(LAYER_BRIDGE).getChildren().front();
    // Pictures look down when unrotated, so -90 stands for heading right. The reversal below makes
    // it 90.
    EXPECT_EQ(player.getRotation(), -90);
    EXPECT_EQ(player.toWorld({}), Vec2(21 + 1.5f * 76, 13 + 7 * 76));
    EXPECT_EQ(bridge.getRotation(), 90);
    EXPECT_EQ(shown("eff_bridge_anticlockwise"), 1);

    game.run(500);
    EXPECT_GT(shown("route_"), 0);
    EXPECT_EQ(shown("gem.png"), std::ssize(board().getGems()));
    // No frame runs between the touch and the checks, so the picture has to turn within the touch
    // itself.
    game.touchDown(REVERSE_BUTTON);
    EXPECT_EQ(player.getRotation(), 90);
    EXPECT_EQ(shown("eff_bridge_anticlockwise"), 0);
    EXPECT_EQ(shown("eff_bridge_clockwise"), 1);

    // A rider is drawn on its way round, while the board has it on the new side already.
    ASSERT_TRUE(game.runUntil([] { return board().getPlayer().onBridge; }));
    EXPECT_EQ(shown("route_"), 0);
    game.touchDown(ROTATE_BUTTON);
    game.stepBy(50);
    // Halfway through the turn: 45 degrees on from 90 after 50 ms. At 180 degrees the bridge looks
    // as it does at 0, and 0 is what the node holds when the turn is over.
    EXPECT_NEAR(bridge.getRotation(), 135, 0.01);
    EXPECT_NE(player.getPosition(), PlayScene::toSpritePos(board().getPlayer().position));
    game.run(100);
    EXPECT_EQ(bridge.getRotation(), 0);
    EXPECT_EQ(player.getPosition(), PlayScene::toSpritePos(board().getPlayer().position));
    EXPECT_EQ(records().getBridgeRotateCount(), 1);
    EXPECT_THAT(game.sounds().effects, IsSupersetOf({"snd_reverse.mp3", "snd_rotate.mp3"}));
}

TEST_F(Level, TheThumbButtonsReachToWhereTheArrowKeysTouch)
{
    play(ENDLESS_LEVEL);
    game.sounds().effects.clear();
    game.tap(Vec2(250, 250));
    game.tap(Vec2(1334 - 250, 250));
    EXPECT_THAT(game.sounds().effects, ElementsAre("snd_reverse.mp3", "snd_rotate.mp3"));
}

TEST_F(Level, OnlyTheBridgeAheadIsLit)
{
    play(R"(
        .   +---+   +-P>+---+   +---+
            |     H           H     |
        .   +---+   +---+---+   +---+)");
    // Gives the index of the lit bridge. Exactly one is lit and the level has two, so if it is not
    // the second, it is the first.
    const auto litBridge = [] {
        EXPECT_EQ(shown("eff_bridge_on"), 1);
        return layer(LAYER_BRIDGE).getChildren().at(1)->findChild(TAG_LOOK_ON)->isVisible() ? 1 : 0;
    };
    EXPECT_EQ(litBridge(), 1);
    game.tap(REVERSE_BUTTON);
    game.step();
    EXPECT_EQ(litBridge(), 0);
}

TEST_F(Level, ClearSavesItsRecordsAndSubmitsThePlanetsScore)
{
    // An older record on the same planet: 2000 for two stars and (110'000 - 100'000) / 100 = 100
    // for the time. These 2100 are part of the planet's score that is submitted below.
    records().setRecordStar(1, 0, 2);
    records().setRecordTime(1, 0, 100'000);
    play(EASY_LEVEL, 1, 3);
    // Counted before the run, while every gem is still on the board.
    const auto gems = std::ssize(board().getGems());
    runToClear();

    const long long elapsed = scene().getElapsedTime();
    // The last gem comes within reach after 8.55 cells, at 2.2 cells a second.
    EXPECT_NEAR(elapsed, 3886, 50);
    // A thousand for each star and a point for every full 100 ms left of planet 1's 110 seconds.
    // With 3886 ms this is 3000 + 1061 = 4061.
    const int total = 3000 + static_cast<int>(110'000 - elapsed) / 100;
    EXPECT_EQ(records().getScore(1, 3).total, total);
    EXPECT_THAT(
        game.peer().sent(plugin::SIGNAL_LEADERBOARD),
        ElementsAre(plib::make_str("action=1 key=%0 value=%1", settings::LEADERBOARD_IDS[1], 2100 + total)));

    const Records saved = game.savedRecords();
    // The level stands above the lower 16 bits and the planet in them, so level 3 of planet 1 has
    // the key 196609.
    constexpr int KEY = 3 * 65536 + 1;
    EXPECT_EQ(saved.recordStar.at(KEY).cast<int>(), 3);
    EXPECT_EQ(saved.recordTime.at(KEY).cast<long long>(), elapsed);
    EXPECT_EQ(saved.clearCount, 1);
    EXPECT_EQ(saved.cubicCount, gems);
    EXPECT_EQ(heard("snd_takegem.mp3"), gems);
    EXPECT_EQ(heard("snd_clear.mp3"), 1);
    EXPECT_EQ(game.sounds().music, "");
}

TEST_F(Level, OnlyAHigherTotalReplacesARecord)
{
    // No star and no time left make a total of 0, which counts as skipped and submits nothing. The
    // clear after it is quick enough to score, and is the one that submits.
    clearLate(STARLESS_LEVEL, 100'000);
    EXPECT_EQ(timeLabel(), "0.0");
    EXPECT_EQ(records().getRecordStar(0, 0), RECORD_SKIPPED);
    EXPECT_THAT(game.peer().signals, IsEmpty());

    clearLate(STARLESS_LEVEL, 0);
    EXPECT_EQ(records().getRecordStar(0, 0), RECORD_NO_STARS);

    // Two stars in no time total 3000, and so do three stars over the budget.
    records().setRecordStar(0, 0, 2);
    records().setRecordTime(0, 0, 0);
    clearLate(EASY_LEVEL, 100'000);
    EXPECT_EQ(records().getRecordStar(0, 0), 2);
    EXPECT_EQ(records().getRecordTime(0, 0), 0);
    EXPECT_THAT(game.peer().sent(plugin::SIGNAL_LEADERBOARD), SizeIs(1));
    // A clear is counted even if it improves no record.
    EXPECT_EQ(game.savedRecords().clearCount, 3);
}

TEST_F(Level, AClearOfAnyLengthScoresAtMostItsBudgetAndLeavesRecordsThatLoad)
{
    // Beyond what 32 bits hold, after a suspend; and before its start, after the clock was set back.
    for (const auto& [ms, total] : {std::pair((1LL << 32) + 5000, 3000), std::pair(-1'000'000'000LL, 4000)}) {
        clearLate(EASY_LEVEL, ms);
        EXPECT_EQ(records().getScore(0, 0).total, total) << ms;
        EXPECT_EQ(ScoreData(3, 0, game.savedRecords().recordTime.at(0).cast<long long>()).total, total) << ms;
    }
}

TEST_F(Level, AchievementsOfAClearSeeTheRecordsBeforeIt)
{
    // Sixteen levels with three stars make 48. The first clear brings 51, but its achievements are
    // judged on the 48 from before it; only the second clear finds 51 stars and 17 levels done.
    for (int level = 1; level < 17; ++level)
        records().setRecordStar(0, level, 3);

    clearLate(EASY_LEVEL, 0);
    EXPECT_THAT(game.peer().sent(plugin::SIGNAL_ACHIEVEMENT), IsEmpty());

    clearLate(EASY_LEVEL, 0);
    EXPECT_THAT(game.peer().sent(plugin::SIGNAL_ACHIEVEMENT), SizeIs(2));
    EXPECT_TRUE(records().getAchievementFlag(ACHIEVEMENT_STARS_50));
    EXPECT_TRUE(records().getAchievementFlag(ACHIEVEMENT_MARS_CLEARED));
}

TEST_F(Level, GemsAndTurnsAreSavedWhenTheyUnlockAnAchievement)
{
    for (int i = 0; i < 98; ++i)
        records().increaseCubicCount();
    for (int i = 0; i < 9; ++i)
        records().increaseBridgeRotateCount();
    play(ENDLESS_LEVEL);

    ASSERT_TRUE(game.runUntil([] { return records().getCubicCount() == 99; }));
    // Counting alone writes no file, so the saved count is still 0 at 99 gems. The hundredth gem
    // unlocks the achievement, and that saves.
    EXPECT_EQ(game.savedRecords().cubicCount, 0);
    ASSERT_TRUE(game.runUntil([] { return records().getCubicCount() == 100; }));
    EXPECT_TRUE(game.savedRecords().achievementFlags.get(ACHIEVEMENT_GEMS_100));
    game.tap(ROTATE_BUTTON);
    EXPECT_TRUE(game.savedRecords().achievementFlags.get(ACHIEVEMENT_BRIDGES_10));
}

TEST_F(Level, FourthStarCountsForNothing)
{
    play(R"(
        .   +-P>+-*-+   +-*-+
            |         =     *
        .   +---+-*-+   +---+)");
    runToClear();
    // Long enough for the stars that are still flying to land, so that a fourth one would show in
    // the slots.
    game.run(6000);
    EXPECT_EQ(heard("snd_takestar.mp3"), 4);
    EXPECT_EQ(records().getRecordStar(0, 0), 3);
    EXPECT_EQ(shown("ui_star_on"), 3);
}

TEST_F(Level, DeathStopsTheClockAndLeadsToARetry)
{
    for (int i = 0; i < 9; ++i)
        records().increaseDeadCount();
    play(DEADLY_LEVEL);
    runToDeath();
    const long long elapsed = scene().getElapsedTime();
    EXPECT_EQ(game.savedRecords().deadCount, 10);
    EXPECT_TRUE(records().getAchievementFlag(ACHIEVEMENT_DEATHS_10));
    EXPECT_FALSE(nodeOf(board().getPlayer()).isVisible());
    EXPECT_EQ(shown("route_"), 0);

    // For about a second after the death, touches and the back key do nothing. The dialog comes up
    // after that, between 950 and 1050 ms.
    game.run(950);
    game.tap(REVERSE_BUTTON);
    game.pressBack();
    EXPECT_EQ(game.sounds().effects.back(), "snd_dead.mp3");
    EXPECT_EQ(scene().getModalCount(), 0);

    game.run(100 + SETTLE_MS);
    EXPECT_EQ(scene().getElapsedTime(), elapsed);
    EXPECT_EQ(game.sounds().music, "snd_fail_loop.mp3");

    press(POPUP_KEY_DEAD_RETRY, LEAVE_MS);
    EXPECT_FALSE(board().isDead());
    EXPECT_EQ(game.sounds().music, "bgm_play.mp3");

    start();
    runToDeath();
    game.run(1050 + SETTLE_MS);
    game.pressBack();
    game.run(LEAVE_MS);
    EXPECT_EQ(place(), "levels");
}

TEST_F(Level, LastGemThatReachesADeadPlayerClearsNothing)
{
    play(R"(
        .   +---+   +---+
            P^    =     W^
        .   +---+   +---+)");
    runToDeath();
    PlayBoard& rigged = riggedBoard();
    // The centre of the bridge, between both loops, from where the magnet can draw in the gems
    // that are left. The board then counts as cleared, but the scene must stay with the death and
    // its one dialog.
    rigged.getPlayer().position = {2.5f, 6.5f};
    rigged.attachBuff(rigged.getPlayer(), BUFF_MAGNET, 10'000);
    runToClear();

    game.run(2000);
    EXPECT_EQ(heard("snd_clear.mp3"), 0);
    EXPECT_EQ(records().getClearCount(), 0);
    EXPECT_EQ(scene().getModalCount(), 1);
    EXPECT_TRUE(game.findButton(POPUP_KEY_DEAD_RETRY));
}

TEST_F(Level, KindsWithoutAPictureAreRefused)
{
    // Each replacement is two characters long, like the "<W" that it takes the place of, so the
    // rest of the drawing stays in its columns.
    for (const char* enemy : {"<A", "<D", "<X", "<J", "<S", "<C"})
        EXPECT_ERROR(open(replaced(DEADLY_LEVEL, "<W", enemy)),
                     "PlayScene::addCharacterNode() Type is not valid.");
    for (const char* rune : {"-h", "-m", "-g"})
        EXPECT_ERROR(open(replaced(DEADLY_LEVEL, "<W", rune)),
                     "PlayScene::addItemNode() Not implemented type.");
}

TEST_F(Level, LeavingInTheMiddleOfEffectsFreesEveryNode)
{
    // An empty scene is shown for both counts, so they differ only by what the level leaves
    // behind. The level is left just as its first star is taken, with that star's effect still
    // running.
    game.show(engine::Node::create());
    const int nodesBefore = game.liveNodes();

    play(EASY_LEVEL);
    ASSERT_TRUE(game.runUntil([] { return scene().getStars() == 1; }));
    game.show(engine::Node::create());
    game.step();
    EXPECT_EQ(game.liveNodes(), nodesBefore);
}

} // namespace
