// The result screen: the stars are stamped in, the time is counted into the score, the total rolls in.

#include "Game/play/PlayScene.h"

#include "Game/framework/Helper.h"
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Popup.h"
#include "Game/play/Motion.h"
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
constexpr long long TIME_COUNT_MS = 925;
constexpr long long TOTAL_ROLL_MS = 1250;

constexpr int STAR_SCORE = 1000;
constexpr int TAG_NUMBER = 1300000;
constexpr int CAPTION_FONT_SIZE = 18;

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
    ModalDialog::popIn(this, dialog, POPUP_KEY_PRIMARY)->bindLeave(POPUP_KEY_PRIMARY, [this] {
        leaveClearedLevel();
    });

    stampResultStars(dialog, starCount);
    if (kind == CLEAR_TUTORIAL)
        return;

    const long long timeBegins = (std::max(starCount, 1) + 1) * BEAT_MS;
    const long long totalBegins = timeBegins + TIME_PART_MS;
    countResultStarScore(dialog, starCount);
    after(dialog, timeBegins, [dialog, remainingMs] { showRemainingTime(dialog, remainingMs); });
    after(dialog, timeBegins + HALF_BEAT_MS,
          [=, this] { countTimeIntoScore(dialog, remainingMs, score.timeScore); });
    after(dialog, totalBegins, [=, this] { countResultTotalScore(dialog, score.total); });
    if (kind == CLEAR_NEW_RECORD)
        stampNewRecord(dialog, totalBegins + HALF_BEAT_MS);
}

void PlayScene::stampResultStars(Panel* dialog, int starCount)
{
    for (int i = 0; i < starCount; ++i) {
        Node* star = dialog->getMarkedNode(POPUP_KEY_SLOT + i);
        after(star, i * BEAT_MS, [this, star] {
            playAnimationStamp(star);
            playAnimationStampSplash(star->getParent());
        });
        shakeOnImpact(dialog, i * BEAT_MS, "snd_result_star.mp3");
    }
}

void PlayScene::stampNewRecord(Panel* dialog, long long stampMs)
{
    Node* mark = dialog->getMarkedNode(POPUP_KEY_EFFECT);
    after(mark, stampMs, [this, mark] {
        mark->setVisible(true);
        playAnimationStamp(mark);
    });
    shakeOnImpact(dialog, stampMs, "snd_result_new.mp3");
}

/// `stampMs` is when the stamp sets out.
void PlayScene::shakeOnImpact(Panel* dialog, long long stampMs, const char* sound)
{
    after(dialog, stampMs + IMPACT_MS, [dialog, sound] {
        playAnimationShakeDialog(dialog);
        playSound(sound);
    });
}

void PlayScene::countResultStarScore(Panel* dialog, int starCount)
{
    showCaption(dialog, "star");
    showScore(dialog, 0);
    for (int i = 0; i < starCount; ++i)
        after(dialog, i * BEAT_MS + IMPACT_MS, [dialog, i] { showScore(dialog, (i + 1) * STAR_SCORE); });
}

void PlayScene::showRemainingTime(Panel* dialog, long long remainingMs)
{
    showCaption(dialog, "remaining_time");
    showScore(dialog, 0);
    showTime(dialog, remainingMs);
}

void PlayScene::countTimeIntoScore(Panel* dialog, long long remainingMs, int timeScore)
{
    const auto count = [=](Node*, float p) {
        showScore(dialog, static_cast<int>(intpol(0, static_cast<float>(timeScore), p)));
        showTime(dialog, static_cast<long long>(intpol(static_cast<float>(remainingMs), 0, p)));
    };
    animate(dialog, TIME_COUNT_MS, count,
            [dialog] { dialog->getMarkedNode(POPUP_KEY_CLEAR_TIME)->removeAllChildren(); });
}

void PlayScene::countResultTotalScore(Panel* dialog, int total)
{
    animate(showCaption(dialog, "finalscore"), HALF_BEAT_MS, [](Node* caption, float p) {
        motion::setOpacity(caption, intpol(0, engine::OPAQUE, p));
        caption->setScale(intpol(3, 1, p));
    });
    playSound("snd_result_record.mp3");
    __showAnimatedNumber(dialog->getMarkedNode(POPUP_KEY_CLEAR_SCORE), TAG_NUMBER, TOTAL_ROLL_MS,
                         plib::make_str(total));
}
