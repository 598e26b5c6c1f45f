// The pause, the background, the result screen and the ways out of a level.

#include "Game/play/PlayRig.h"

#include "Game/framework/AppConf.h"
#include "Game/framework/Helper.h"
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Popup.h"
#include "Game/play/Numbers.h"
#include "LibSxkit/CheckBox.h"
#include "plib/Format.h"
#include "support/TestClock.h"
#include "support/Text.h"

#include <set>

using namespace test;
using namespace testing;
using engine::Vec2;

namespace {

using Pause = PlayRig;

// The level's time must be the same in the first step in which the scene runs again, so neither
// the 3000 ms in the menu nor its way out is charged to the player.
TEST_F(Pause, HoldsTheLevelAndItsClockUntilResumed)
{
    play(ENDLESS_LEVEL);
    game.run(500);
    openPauseMenu();
    const auto position = board().getPlayer().position;
    const long long elapsed = scene().getElapsedTime();

    game.tap(ROTATE_BUTTON);
    game.run(3000);
    EXPECT_EQ(heard("snd_rotate.mp3"), 0);
    EXPECT_EQ(board().getPlayer().position, position);
    // A height below 0 means that the button has left through the lower edge of the screen.
    EXPECT_LT(middleOf(*scene().getMarkedNode(HUD_ROTATE)).y, 0);

    game.tapButton(POPUP_KEY_PRIMARY);
    ASSERT_TRUE(game.runUntil([] { return scene().isRunning(); }));
    EXPECT_EQ(scene().getElapsedTime(), elapsed);
    EXPECT_THAT(layer(LAYER_DIALOG).getChildren(), IsEmpty());

    game.run(SETTLE_MS);
    game.tap(ROTATE_BUTTON);
    EXPECT_EQ(heard("snd_rotate.mp3"), 1);
    EXPECT_GT(scene().getElapsedTime(), elapsed);
}

TEST_F(Pause, BackKeyServesTheTopDialogOrElsePauses)
{
    // Waits until a closing dialog has gone before it counts the modals that remain.
    const auto back = [this] {
        game.pressBack();
        game.run(LEAVE_MS);
        return scene().getModalCount();
    };
    open(ENDLESS_LEVEL);
    game.run(1600);
    // The first press opens no menu and leaves the level running; the second one pauses. From
    // there Back closes one dialog at a time, the question about quitting first and then the menu.
    EXPECT_EQ(back(), 0);
    EXPECT_TRUE(scene().isRunning());
    EXPECT_EQ(back(), 1);

    press(POPUP_KEY_PAUSE_BACK);
    EXPECT_THAT(shownTexts(scene()), Contains(Helper::getLocalizedText("quit_title")));
    EXPECT_EQ(back(), 1);
    EXPECT_FALSE(scene().isRunning());
    EXPECT_EQ(back(), 0);
    EXPECT_TRUE(scene().isRunning());
}

TEST_F(Pause, RestartIsReportedAndQuitLeadsToTheLevels)
{
    play(ENDLESS_LEVEL, 2, 7);
    // The record decides how a restart is reported: a level that was merely skipped still counts
    // as PLAY_BEFORE, one cleared without stars as PLAY_AFTER. Two restarts give exactly two
    // events.
    for (const int record : {RECORD_SKIPPED, RECORD_NO_STARS}) {
        records().setRecordStar(2, 7, record);
        game.run(500);
        openPauseMenu();
        press(POPUP_KEY_PAUSE_RESTART, LEAVE_MS);
        // The clock is back at its full time before the level is started again.
        EXPECT_EQ(timeLabel(), "120.0");
        start();
    }
    EXPECT_THAT(game.peer().sent(plugin::SIGNAL_TRACK_EVENT),
                ElementsAre("action=PLAY_BEFORE category=PLAY label=2_7",
                            "action=PLAY_AFTER category=PLAY label=2_7"));

    openPauseMenu();
    press(POPUP_KEY_PAUSE_BACK);
    press(POPUP_KEY_CONFIRM, LEAVE_MS);
    EXPECT_EQ(place(), "levels");
}

TEST_F(Pause, SoundSwitchesAreSavedAndShownAgain)
{
    const auto isChecked = [](int key) {
        // The cast to a reference throws if the button is no check box, instead of going on with a
        // null pointer.
        return dynamic_cast<sxlib::CheckBox&>(*GameHarness::findButton(key)).isChecked();
    };
    play(ENDLESS_LEVEL);
    openPauseMenu();
    press(POPUP_KEY_PAUSE_MUSIC);
    press(POPUP_KEY_PRIMARY, LEAVE_MS);

    // Overwrites the value in memory, so that the 0 expected below can only come from the saved
    // file. Loading finishes in the background, hence the wait and the step before the check.
    AppConf::instance()->setVolumeBgm(1);
    AppConf::instance()->load();
    game.waitForFiles();
    game.step();
    EXPECT_EQ(game.sounds().musicVolume, 0);

    openPauseMenu();
    EXPECT_FALSE(isChecked(POPUP_KEY_PAUSE_MUSIC));
    EXPECT_TRUE(isChecked(POPUP_KEY_PAUSE_SOUND));
    press(POPUP_KEY_PAUSE_SOUND);
    EXPECT_EQ(game.sounds().effectsVolume, 0);
}

TEST_F(Pause, BackgroundPausesSilentlyAndCostsNoTime)
{
    play(ENDLESS_LEVEL);
    game.run(500);
    const long long elapsed = scene().getElapsedTime();

    scene().invokeActivation(false);
    // Moves the clock by a minute without running a frame, as for a window that is minimised.
    advanceClock(60'000);
    scene().invokeActivation(true);
    game.run(SETTLE_MS);

    EXPECT_EQ(scene().getElapsedTime(), elapsed);
    EXPECT_TRUE(game.findButton(POPUP_KEY_PAUSE_RESTART));
    // This menu comes without the slide sound that goes with one opened by the player.
    EXPECT_EQ(heard("snd_slide.mp3"), 0);

    // A second loss of activation finds the menu open and must not stack another on top.
    scene().invokeActivation(false);
    EXPECT_EQ(scene().getModalCount(), 1);
}

TEST_F(Pause, TheWindowThatLosesTheFocusShowsTheMenuWholeAtOnce)
{
    const auto menuButtons = [] {
        std::vector<Vec2> places;
        for (const int key : {POPUP_KEY_PRIMARY, POPUP_KEY_PAUSE_RESTART, POPUP_KEY_PAUSE_BACK})
            places.push_back(middleOf(*GameHarness::findButton(key)));
        return places;
    };
    play(ENDLESS_LEVEL);
    openPauseMenu();
    // The measure for what follows: where the buttons rest after an ordinary opening. The menu is
    // then closed again, so that the lost focus has to bring it back by itself.
    const std::vector<Vec2> resting = menuButtons();
    press(POPUP_KEY_PRIMARY, LEAVE_MS);
    ASSERT_TRUE(scene().isRunning());

    // Whole before the next frame, and it stays so while frames go on without the focus.
    scene().invokeFocus(false);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(menuButtons(), resting);
        // Nothing may be left in motion, since the menu is put in place and doesn't slide in.
        EXPECT_EQ(scene().getAnimationStack(), 0);
        EXPECT_LT(middleOf(*scene().getMarkedNode(HUD_ROTATE)).y, 0);
        EXPECT_GT(middleOf(*scene().getMarkedNode(HUD_PAUSE)).y, engine::visibleSize().height);
        game.step();
    }

    // The focus alone doesn't resume the level; that still takes a press on the button.
    scene().invokeFocus(true);
    game.run(SETTLE_MS);
    EXPECT_EQ(menuButtons(), resting);
    press(POPUP_KEY_PRIMARY, LEAVE_MS);
    EXPECT_TRUE(scene().isRunning());
}

TEST_F(Pause, TheFocusLostAtAnyMomentOfAPauseLeavesTheLevelPausedUntilResumed)
{
    const auto menuButtons = [] {
        std::vector<Vec2> places;
        // A button may be missing at some moments. It is skipped here, so the list gets shorter
        // and the comparison fails, where a null pointer would end the whole run.
        for (const int key : {POPUP_KEY_PRIMARY, POPUP_KEY_PAUSE_RESTART, POPUP_KEY_PAUSE_BACK})
            if (const InteractiveNode* button = GameHarness::findButton(key))
                places.push_back(middleOf(*button));
        return places;
    };
    const auto hudButtons = [] {
        std::vector<Vec2> places;
        for (const HudId id : {HUD_PAUSE, HUD_REVERSE, HUD_ROTATE})
            places.push_back(middleOf(*scene().getMarkedNode(id)));
        return places;
    };
    play(ENDLESS_LEVEL);
    // Three settled layouts serve as the measure for all rounds: the buttons in play, the open
    // menu, and the buttons driven out by it.
    const std::vector<Vec2> hudShown = hudButtons();
    openPauseMenu();
    const std::vector<Vec2> menuShown = menuButtons();
    const std::vector<Vec2> hudHidden = hudButtons();

    const struct {
        const char* moment;
        /// Whether the player resumes from the settled menu first.
        bool resumes;
        /// From the Escape, or the Resume, to the loss of the focus.
        long long ms;
    } moments[] = {
        {"just after the open", false, 16},        {"mid-open", false, 150},
        {"just after Resume", true, 16},           {"mid-close", true, 150},
        {"during the buttons' return", true, 450}, {"long after", true, 3000},
    };
    /// Minimised, the window runs no frame; without the focus alone it runs on.
    const struct {
        const char* way;
        std::function<void()> leave;
        std::function<void()> stayAway;
        std::function<void()> comeBack;
    } ways[] = {
        {"minimised", [] { scene().invokeActivation(false); }, [] { advanceClock(60'000); },
         [] { scene().invokeActivation(true); }},
        {"without the focus", [] { scene().invokeFocus(false); }, [this] { game.run(5000); },
         [] { scene().invokeFocus(true); }},
    };
    // Twelve rounds, two ways out at six moments, each with a freshly started level so that
    // nothing carries over from the round before.
    for (const auto& [way, leave, stayAway, comeBack] : ways)
        for (const auto& [moment, resumes, ms] : moments) {
            SCOPED_TRACE(testing::Message() << way << ", " << moment);
            play(ENDLESS_LEVEL);
            game.run(500);
            // Opens the menu by key and doesn't wait, because ms counts from this press unless the
            // round resumes first.
            game.pressBack();
            if (resumes) {
                game.run(SETTLE_MS);
                game.tapButton(POPUP_KEY_PRIMARY);
            }
            game.run(ms);
            // Taken at the last moment before the loss, so the level's time may not move by even a
            // millisecond from here on.
            const long long elapsed = scene().getElapsedTime();
            const int slides = heard("snd_slide.mp3");
            // One state is expected whatever was in motion: a menu half open, half closed or long
            // gone must end as a single settled menu over a stopped level.
            const auto expectPaused = [&](const char* when) {
                SCOPED_TRACE(when);
                EXPECT_FALSE(board().isEnabled());
                EXPECT_EQ(scene().getElapsedTime(), elapsed);
                EXPECT_EQ(scene().getModalCount(), 1);
                EXPECT_EQ(scene().getAnimationStack(), 0);
                EXPECT_EQ(menuButtons(), menuShown);
                EXPECT_EQ(hudButtons(), hudHidden);
            };

            leave();
            expectPaused("as it goes");
            stayAway();
            expectPaused("away");
            // No slide is heard on the way out or while away, whichever moment it was.
            EXPECT_EQ(heard("snd_slide.mp3"), slides);
            comeBack();
            game.run(LEAVE_MS);
            expectPaused("with the focus back");

            // A press that throws is reported for this round, and the remaining rounds still run.
            EXPECT_NO_THROW(press(POPUP_KEY_PRIMARY, LEAVE_MS));
            EXPECT_TRUE(scene().isRunning());
            EXPECT_THAT(layer(LAYER_DIALOG).getChildren(), IsEmpty());
            EXPECT_EQ(hudButtons(), hudShown);
            EXPECT_EQ(scene().getAnimationStack(), 0);
            // After the resume the clock has to run again, which shows that the level was paused
            // and not stuck.
            EXPECT_GT(scene().getElapsedTime(), elapsed);
        }
}

TEST_F(Pause, TheControlsAnswerFromTheFirstFrameInWhichThePlayerRunsAfterResume)
{
    // Where the desktop's Left and Right touch (main.cpp): where the thumb buttons rest.
    constexpr Vec2 LEFT_KEY{250, 250};
    constexpr Vec2 RIGHT_KEY{1084, 250};
    enum class Control { Left, Right, Escape };
    const struct {
        const char* moment;
        /// Counted from the Resume while the menu slides away, and afterwards in frames from the
        /// first in which the board runs again, while the buttons come back.
        long long menuMs;
        int frames;
        /// As the menu slides, a key or a touch is refused: the player does not run yet.
        bool answers;
    } moments[] = {
        {"as the menu slides away", 150, 0, false},
        {"as the player starts", -1, 0, true},
        {"one frame later", -1, 1, true},
        {"three frames later", -1, 3, true},
        {"as the buttons are half-way", -1, 9, true},
        {"as the buttons settle", -1, 18, true},
        {"long after", -1, 120, true},
    };
    for (const auto& [moment, menuMs, frames, answers] : moments) {
        for (const Control control : {Control::Left, Control::Right, Control::Escape}) {
            SCOPED_TRACE(testing::Message() << moment << ", control " << static_cast<int>(control));
            play(ENDLESS_LEVEL);
            game.run(500);
            openPauseMenu();
            game.tapButton(POPUP_KEY_PRIMARY);
            if (menuMs >= 0) {
                game.run(menuMs);
                // Guards the first row: if the menu closed faster than that, the refusal would be
                // tested on a level already running.
                ASSERT_FALSE(scene().isRunning());
            } else {
                ASSERT_TRUE(game.runUntil([] { return scene().isRunning(); }));
                game.step(frames);
            }
            // Read after the resume, whose own sounds would otherwise be counted as the answer of
            // the control.
            const auto heading = board().getPlayer().direction;
            const int reverses = heard("snd_reverse.mp3");
            const int turns = heard("snd_rotate.mp3");
            const int slides = heard("snd_slide.mp3");

            if (control == Control::Escape) {
                game.pressBack();
                // Where an answer is due, Escape stops the board and opens one dialog. Where it
                // isn't, the two may not both hold, so the menu on its way out must not turn into
                // an open one again.
                EXPECT_EQ(!board().isEnabled() && scene().getModalCount() == 1, answers);
                EXPECT_EQ(heard("snd_slide.mp3"), slides + (answers ? 1 : 0));
            } else {
                const Vec2 key = control == Control::Left ? LEFT_KEY : RIGHT_KEY;
                game.touchDown(key);
                game.touchUp(key);
                if (control == Control::Left) {
                    EXPECT_EQ(heard("snd_reverse.mp3"), reverses + (answers ? 1 : 0));
                    // Left turns the player straight round, so the new direction is the old one
                    // times -1. Right is judged by its sound alone.
                    EXPECT_EQ(board().getPlayer().direction == heading * -1.0f, answers);
                } else {
                    EXPECT_EQ(heard("snd_rotate.mp3"), turns + (answers ? 1 : 0));
                }
                EXPECT_EQ(scene().getModalCount(), 0);
            }
        }
    }
}

TEST_F(Pause, EscapeWhileTheButtonsComeBackPausesAgainAndTheyLeaveFromWhereTheyAre)
{
    // The order matters below: index 0 is the pause button, which leaves upwards, and 1 and 2
    // leave downwards.
    const auto hudHeights = [] {
        std::vector<float> heights;
        for (const HudId id : {HUD_PAUSE, HUD_REVERSE, HUD_ROTATE})
            heights.push_back(scene().getMarkedNode(id)->getY());
        return heights;
    };
    play(ENDLESS_LEVEL);
    const std::vector<float> shown = hudHeights();
    game.run(500);
    openPauseMenu();
    const std::vector<float> hidden = hudHeights();
    const long long paused = scene().getElapsedTime();

    game.tapButton(POPUP_KEY_PRIMARY);
    ASSERT_TRUE(game.runUntil([] { return scene().isRunning(); }));
    // Long enough for the buttons to be on their way back, and too short for them to have arrived,
    // so Escape catches them in motion.
    game.run(150);
    std::vector<float> before = hudHeights();
    game.pressBack();
    EXPECT_FALSE(board().isEnabled());

    // From where they were, each goes straight back out: the pause button up, the others down. The
    // clock stops in the first frame, as after any Escape.
    long long resumed = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // Read after the first step and before the second. The first frame may still add to the
        // clock; the check after the loop then allows no further change.
        if (frame == 1)
            resumed = scene().getElapsedTime();
        game.step();
        const std::vector<float> now = hudHeights();
        // Compared with the frame before, so a button that jumps back to its shown or hidden place
        // first and then slides is caught.
        EXPECT_GE(now[0], before[0]);
        EXPECT_LE(now[1], before[1]);
        EXPECT_LE(now[2], before[2]);
        before = now;
    }
    EXPECT_EQ(hudHeights(), hidden);
    // The level did run between the two pauses, so an unchanged clock at the end isn't one that
    // never started.
    EXPECT_GT(resumed, paused);
    EXPECT_EQ(scene().getElapsedTime(), resumed);
    EXPECT_EQ(scene().getAnimationStack(), 0);
    EXPECT_TRUE(game.findButton(POPUP_KEY_PAUSE_RESTART));

    press(POPUP_KEY_PRIMARY, LEAVE_MS);
    EXPECT_TRUE(scene().isRunning());
    EXPECT_EQ(hudHeights(), shown);
    EXPECT_THAT(layer(LAYER_DIALOG).getChildren(), IsEmpty());
}

TEST_F(Pause, FingerThatLiftsAfterTheLevelsEndOpensNoMenu)
{
    // One level ends by being cleared and the other by death. In both the finger is down on the
    // pause button when it happens, and the one modal found afterwards must be the dialog of that
    // end, not the menu.
    for (const auto drawing : {EASY_LEVEL, DEADLY_LEVEL}) {
        play(drawing);
        game.touchDown(PAUSE_BUTTON);
        ASSERT_TRUE(game.runUntil([] { return !scene().isRunning(); }));
        game.touchUp(PAUSE_BUTTON);
        game.run(2000);
        EXPECT_EQ(scene().getModalCount(), 1);
        EXPECT_EQ(shown("menu_frame"), 0);
    }
}

TEST_F(Pause, ClosingDialogIgnoresAFingerThatWasAlreadyDown)
{
    // The finger goes down on a button, Back closes the dialog under it, and then the finger
    // lifts. That release must not count as a press of the button.
    const auto holdWhilePressingBack = [this](int key) {
        const Vec2 button = middleOf(*game.findButton(key));
        game.touchDown(button);
        game.pressBack();
        game.touchUp(button);
        game.run(LEAVE_MS);
    };

    play(DEADLY_LEVEL);
    openPauseMenu();
    press(POPUP_KEY_PAUSE_BACK);
    // One modal is left: the question is gone and the menu remains. Had the held button worked,
    // the level would have been left.
    holdWhilePressingBack(POPUP_KEY_CONFIRM);
    EXPECT_EQ(scene().getModalCount(), 1);
    holdWhilePressingBack(POPUP_KEY_PRIMARY);
    EXPECT_TRUE(scene().isRunning());

    runToDeath();
    // Gives the dialog after a death time to appear and settle, so that its button can be found
    // and touched.
    game.run(1050 + SETTLE_MS);
    // Clears the clicks of the dialogs before, so that the single click expected below belongs to
    // this Back.
    game.sounds().effects.clear();
    holdWhilePressingBack(POPUP_KEY_DEAD_RETRY);
    EXPECT_EQ(place(), "levels");
    EXPECT_EQ(heard("snd_click.mp3"), 1);
}

TEST_F(Pause, CoveredDialogIgnoresAFingerThatWasAlreadyDown)
{
    play(ENDLESS_LEVEL);
    openPauseMenu();
    const Vec2 resume = middleOf(*game.findButton(POPUP_KEY_PRIMARY));
    game.touchDown(resume);
    ModalDialog::popIn(&scene(), Popup::createAlertPopupSimple("Alert"), POPUP_KEY_PRIMARY);
    game.touchUp(resume);
    game.run(LEAVE_MS);
    // Both dialogs are still there: the release reached neither the covered button, which would
    // have resumed, nor closed the new one.
    EXPECT_EQ(scene().getModalCount(), 2);
}

class Result : public PlayRig {
protected:
    void clear(std::string_view drawing, int planet = 0, int level = 0)
    {
        play(drawing, planet, level);
        runToClear();
        // The moment from which boxAt() counts, taken as soon as the level is cleared.
        clearTime = BaseScene::getGameTime();
        // Refers to a dialog that the scene holds, so it is good for as long as that dialog is
        // open, and clear() sets it anew.
        dialog = dynamic_cast<Panel*>(scene().getSurfaceNode(SURFACE_MODAL_DIALOG));
    }

    /// The caption, the score and the time that the dialog shows so long after the clear.
    std::vector<std::string> boxAt(long long ms)
    {
        // Runs up to a moment counted from the clear, not for a further span: boxAt(450) after
        // boxAt(400) adds 50 ms. Calls for one clear therefore have to come in rising order.
        game.run(clearTime + ms - BaseScene::getGameTime());
        return {shownTexts(*dialog->getMarkedNode(POPUP_KEY_CLEAR_CAPTION)).at(0),
                numberIn(*dialog->getMarkedNode(POPUP_KEY_CLEAR_SCORE)),
                numberIn(*dialog->getMarkedNode(POPUP_KEY_CLEAR_TIME))};
    }

    void clearAndGoOn(int planet, int level)
    {
        clear(EASY_LEVEL, planet, level);
        game.run(SETTLE_MS);
        press(POPUP_KEY_PRIMARY, LEAVE_MS);
    }

    Panel* dialog = nullptr;
    long long clearTime = 0;
};

TEST_F(Result, CountsStarsThenTimeThenTheTotal)
{
    clear(EASY_LEVEL);
    const ScoreData score = records().getScore(0, 0);
    // Has to be read here, before the dialog starts to count the remaining time down.
    const std::string timeLeft = timeLabel();

    EXPECT_THAT(boxAt(400), ElementsAre("Star bonus", "0", ""));
    EXPECT_THAT(boxAt(450), ElementsAre("Star bonus", "1000", ""));
    // At 450 ms the first star has brought its 1000 points and the second is still invisible; by
    // 1950 ms all three have come, with one sound each.
    EXPECT_EQ(dialog->getMarkedNode(POPUP_KEY_SLOT + 1)->getOpacity(), 0);
    EXPECT_THAT(boxAt(1950), ElementsAre("Star bonus", "3000", ""));
    EXPECT_EQ(dialog->getMarkedNode(POPUP_KEY_SLOT + 2)->getOpacity(), engine::OPAQUE);
    EXPECT_EQ(heard("snd_result_star.mp3"), 3);

    EXPECT_THAT(boxAt(2050), ElementsAre("Time left", "0", timeLeft));
    const auto halfway = boxAt(2720);
    // Near the middle of the count the points have grown to about half while the time has shrunk
    // to about half. The tolerances allow for the frame on which the reading falls.
    EXPECT_NEAR(std::stoi(halfway[1]), score.timeScore / 2.0, 25);
    EXPECT_NEAR(std::stod(halfway[2]), std::stod(timeLeft) / 2, 2.5);
    EXPECT_THAT(boxAt(3450), ElementsAre("Time left", plib::make_str(score.timeScore), ""));

    // The digits are still rolling, so their number is checked and not their value; the total
    // stands by 4850 ms.
    EXPECT_THAT(boxAt(3700), ElementsAre("Final score", SizeIs(4), ""));
    EXPECT_EQ(shown("dlg_highscore_icon"), 0);
    EXPECT_THAT(boxAt(4850), ElementsAre("Final score", plib::make_str(score.total), ""));
    EXPECT_EQ(shown("dlg_highscore_icon"), 1);
    EXPECT_EQ(heard("snd_result_new.mp3"), 1);
    EXPECT_EQ(dialog->getPosition(), MIDDLE);
}

TEST_F(Result, StandsStillInTheBackground)
{
    clear(EASY_LEVEL);
    boxAt(450);
    scene().invokeActivation(false);
    advanceClock(60'000);
    scene().invokeActivation(true);
    game.step();

    // The minute away brought no further star. boxAt() goes by the game time, which must have
    // stood still too, or the last check would not have its remaining way to run.
    EXPECT_EQ(heard("snd_result_star.mp3"), 1);
    EXPECT_EQ(scene().getModalCount(), 1);
    EXPECT_THAT(boxAt(4850), ElementsAre("Final score", plib::make_str(records().getScore(0, 0).total), ""));
}

TEST_F(Result, CountsOnInAWindowWithoutTheFocus)
{
    clear(EASY_LEVEL);
    boxAt(450);
    // Unlike the running level, the result isn't paused by the lost focus: all three stars and the
    // record arrive on time, and no menu joins the dialog.
    scene().invokeFocus(false);

    EXPECT_THAT(boxAt(4850), ElementsAre("Final score", plib::make_str(records().getScore(0, 0).total), ""));
    EXPECT_EQ(heard("snd_result_star.mp3"), 3);
    EXPECT_EQ(shown("dlg_highscore_icon"), 1);
    EXPECT_EQ(scene().getModalCount(), 1);
}

TEST_F(Result, WithoutStarsOrARecordIsShorterAndQuieter)
{
    // A record of three stars exists beforehand, so this clear sets no new one.
    records().setRecordStar(0, 0, 3);
    clear(replaced(ENDLESS_LEVEL, "H", "="));

    EXPECT_THAT(boxAt(950), ElementsAre("Star bonus", "0", ""));
    // Without stars to count, the time follows at 1050 ms, where three stars hold it back until
    // about 2050 ms.
    EXPECT_EQ(boxAt(1050)[0], "Time left");
    EXPECT_EQ(boxAt(2550)[0], "Final score");
    game.run(3000);
    EXPECT_EQ(shown("dlg_highscore_icon"), 0);
    EXPECT_EQ(heard("snd_result_record.mp3"), 1);
    // Neither sound may be heard; the counts can't be negative, so a sum of 0 covers both.
    EXPECT_EQ(heard("snd_result_new.mp3") + heard("snd_result_star.mp3"), 0);
}

TEST_F(Result, RollingDigitsSettleFromTheLeftAroundAPoint)
{
    open(ENDLESS_LEVEL);
    engine::Node* holder = engine::Node::create();
    scene().addChild(holder);
    __showAnimatedNumber(holder, 7, 1000, "12.34");

    // Between a half and three quarters of the time, two of four digits stand.
    game.run(500);
    // Character 3 of "12.34" is the third digit, as the point takes a place of its own. More than
    // one value in the set proves that it is still rolling while "12." already stands.
    std::set<char> thirdDigits;
    for (int frame = 0; frame < 14; ++frame) {
        game.step();
        EXPECT_THAT(numberIn(*holder), MatchesRegex("12\\.[0-9][0-9]"));
        thirdDigits.insert(numberIn(*holder).at(3));
    }
    EXPECT_GT(thirdDigits.size(), 1u);
    game.run(300);
    EXPECT_EQ(numberIn(*holder), "12.34");
    // The rolling leaves nothing behind: one child remains to show the number.
    EXPECT_THAT(holder->getChildren(), SizeIs(1));
}

TEST_F(Result, PlutoEndsInTheFakeEndingOnce)
{
    // The last level but one leads back to the levels as usual; level 14 is the one that brings
    // the ending.
    clearAndGoOn(4, 13);
    EXPECT_EQ(place(), "levels");

    clearAndGoOn(4, 14);
    EXPECT_TRUE(game.savedRecords().localFlags.get(FLAG_FAKE_ENDING_SHOWN));
    // Back doesn't leave the ending, whose first text must still be there; a tap below the middle
    // does.
    game.pressBack();
    game.run(LEAVE_MS);
    ASSERT_THAT(shownTexts(scene()), Contains(Helper::getLocalizedText("ending_fake_1")));
    game.tap(MIDDLE + Vec2(0, -200));
    game.run(LEAVE_MS);
    EXPECT_EQ(place(), "levels");

    // The flag saved the first time sends the same clear straight to the levels.
    clearAndGoOn(4, 14);
    EXPECT_EQ(place(), "levels");
}

TEST_F(Result, PlanetXEndsInTheCreditsOnce)
{
    // The counterpart on planet 5: its level 14 leads to the credits, and the saved flag keeps
    // them from coming a second time.
    clearAndGoOn(5, 14);
    EXPECT_EQ(place(), "credits");
    EXPECT_TRUE(game.savedRecords().localFlags.get(FLAG_CREDITS_SHOWN));

    clearAndGoOn(5, 14);
    EXPECT_EQ(place(), "levels");
}

} // namespace
