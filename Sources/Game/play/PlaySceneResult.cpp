// The result screen: the stars are stamped in, the time is counted into the score, the total rolls in.

#include "Game/play/PlayScene.h"

#include "Game/framework/Helper.h"
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Motion.h"
#include "Game/framework/Popup.h"
#include "Game/play/Numbers.h"
#include "plib/Format.h"

#include <algorithm>

using engine::Node;
using plib::intpol;

namespace {

/// The timeline moves in beats: one for each star, one of rest, and three for the time.
constexpr long long BEAT_MS = 500;
constexpr long long HALF_BEAT_MS = BEAT_MS / 2;
constexpr long long TIME_PART_MS = 3 * BEAT_MS;
/// When a stamp meets the dialog.
constexpr long long IMPACT_MS = 425;
// Starts half a beat into the time part and so ends at 250 + 925 = 1175 ms, within the 1500 ms of
// that part. If it ran longer, it would still be writing the score when the total starts to roll.
constexpr long long TIME_COUNT_MS = 925;
constexpr long long TOTAL_ROLL_MS = 1250;

// Score and time can share the tag because their numbers hang under different marked nodes.
constexpr int TAG_NUMBER = 1300000;
constexpr int CAPTION_FONT_SIZE = 18;

// No stars take as long as one, so the dialog still has a moment to open: 0 or 1 star gives 1000
// ms, 3 stars give 2000.
long long timePartBegins(int starCount)
{
    return (std::max(starCount, 1) + 1) * BEAT_MS;
}

// With 3 stars the total begins at 3500 ms.
long long totalPartBegins(int starCount)
{
    return timePartBegins(starCount) + TIME_PART_MS;
}

// The old caption is removed first, so there is one at a time. The new label is returned for
// callers that animate it.
Node* showCaption(Panel* dialog, const char* textId)
{
    Node* holder = dialog->getMarkedNode(POPUP_KEY_CLEAR_CAPTION);
    holder->removeAllChildren();
    return addAt(holder,
                 sxlib::createTextLabel(Helper::getLocalizedText(textId), CAPTION_FONT_SIZE, engine::WHITE),
                 {});
}

void showScore(Panel* dialog, int score)
{
    showNumber(dialog->getMarkedNode(POPUP_KEY_CLEAR_SCORE), TAG_NUMBER, plib::make_str(score));
}

void showTime(Panel* dialog, long long ms)
{
    showNumber(dialog->getMarkedNode(POPUP_KEY_CLEAR_TIME), TAG_NUMBER, Helper::toElapsedSeconds(ms));
}

} // namespace

void PlayScene::showClearDialog(int starCount, int kind, long long remainingMs, const ScoreData& score)
{
    Panel* dialog = Popup::createClearDialog(starCount, kind, score.total);
    auto* modal = ModalDialog::popIn(this, dialog, POPUP_KEY_PRIMARY);
    modal->bind(POPUP_KEY_PRIMARY, [this, modal] { onClearNextButton(modal); });

    // Stars are stamped for every kind of dialog. The tutorial's has no score to count, so it
    // skips the rest of the timeline.
    scheduleResultStars(dialog, starCount);
    if (kind != CLEAR_TUTORIAL)
        scheduleResultScore(dialog, starCount, remainingMs, score);
    if (kind == CLEAR_NEW_RECORD)
        scheduleNewRecord(dialog, starCount);
}

void PlayScene::onClearNextButton(ModalDialog* dialog)
{
    // The next step is handed over as a callback, to follow the dialog's leaving.
    dialog->leave([this] { leaveClearedLevel(); });
}

void PlayScene::scheduleResultStars(Panel* dialog, int starCount)
{
    for (int i = 0; i < starCount; ++i) {
        Node* star = dialog->getMarkedNode(POPUP_KEY_SLOT + i);
        after(star, i * BEAT_MS, [this, star] { stampResultStar(star); });
        // The shake waits for the stamp to land: at 425, 925 and 1425 ms for three stars.
        after(dialog, i * BEAT_MS + IMPACT_MS, [this, dialog] { shakeResultStar(dialog); });
    }
}

// Everything is scheduled up front against the same start, as offsets from the number of stars.
// The parts do not trigger one another, so their lengths must fit the offsets.
void PlayScene::scheduleResultScore(Panel* dialog, int starCount, long long remainingMs,
                                    const ScoreData& score)
{
    showCaption(dialog, "star");
    showScore(dialog, 0);
    // Runs at the same offset as the shake, so the score jumps as the star hits. The index is
    // copied into the callback, and i + 1 counts the star that has just landed.
    for (int i = 0; i < starCount; ++i)
        after(dialog, i * BEAT_MS + IMPACT_MS, [=] { countResultStarScore(dialog, i + 1); });

    after(dialog, timePartBegins(starCount), [=] {
        showRemainingTimeLabel(dialog);
        showRemainingTime(dialog, remainingMs);
    });
    after(dialog, timePartBegins(starCount) + HALF_BEAT_MS,
          [=, this] { countTimeIntoScore(dialog, remainingMs, score.timeScore); });
    after(dialog, totalPartBegins(starCount), [=, this] {
        showFinalScoreLabel(dialog);
        countResultTotalScore(dialog, score.total);
    });
}

void PlayScene::scheduleNewRecord(Panel* dialog, int starCount)
{
    // With 3 stars the mark starts at 3750 ms and lands at 4175, while the total is still rolling
    // until 4750.
    const long long begins = totalPartBegins(starCount) + HALF_BEAT_MS;
    Node* mark = dialog->getMarkedNode(POPUP_KEY_EFFECT);
    after(mark, begins, [this, mark] { stampNewRecord(mark); });
    after(dialog, begins + IMPACT_MS, [this, dialog] { shakeNewRecord(dialog); });
}

void PlayScene::stampResultStar(Node* star)
{
    playAnimationStamp(star);
    playAnimationStampSplash(star->getParent());
}

void PlayScene::shakeResultStar(Panel* dialog)
{
    playAnimationShakeDialog(dialog);
    playSound("snd_result_star.mp3");
}

void PlayScene::countResultStarScore(Panel* dialog, int starsSoFar)
{
    showScore(dialog, starsSoFar * ScoreData::POINTS_PER_STAR);
}

void PlayScene::showRemainingTimeLabel(Panel* dialog)
{
    showCaption(dialog, "remaining_time");
}

void PlayScene::showRemainingTime(Panel* dialog, long long remainingMs)
{
    // The score restarts from zero, so that the time part shows only what the time earned. The
    // stars' points come back with the total.
    showScore(dialog, 0);
    showTime(dialog, remainingMs);
}

void PlayScene::countTimeIntoScore(Panel* dialog, long long remainingMs, int timeScore)
{
    // Both numbers follow one progress: halfway through, 20 seconds left read as 10 and a time
    // score of 200 as 100.
    const auto count = [=](Node*, float p) {
        showScore(dialog, static_cast<int>(intpol(0, static_cast<float>(timeScore), p)));
        showTime(dialog, static_cast<long long>(intpol(static_cast<float>(remainingMs), 0, p)));
    };
    // The emptied time leaves the score alone on show for the total.
    animate(dialog, TIME_COUNT_MS, count,
            [dialog] { dialog->getMarkedNode(POPUP_KEY_CLEAR_TIME)->removeAllChildren(); });
}

void PlayScene::showFinalScoreLabel(Panel* dialog)
{
    // The caption drops in from three times its size as it becomes opaque.
    animate(showCaption(dialog, "finalscore"), HALF_BEAT_MS, [](Node* caption, float p) {
        motion::setOpacity(caption, intpol(0, engine::OPAQUE, p));
        caption->setScale(intpol(3, 1, p));
    });
}

void PlayScene::countResultTotalScore(Panel* dialog, int total)
{
    playSound("snd_result_record.mp3");
    __showAnimatedNumber(dialog->getMarkedNode(POPUP_KEY_CLEAR_SCORE), TAG_NUMBER, TOTAL_ROLL_MS,
                         plib::make_str(total));
}

void PlayScene::stampNewRecord(Node* mark)
{
    // The mark has to be shown here, as the stamp itself is only started at this point of the
    // timeline.
    mark->setVisible(true);
    playAnimationStamp(mark);
}

void PlayScene::shakeNewRecord(Panel* dialog)
{
    playAnimationShakeDialog(dialog);
    playSound("snd_result_new.mp3");
}
