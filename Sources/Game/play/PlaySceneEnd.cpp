// The two ways in which a level ends, and the records that they leave.

#include "Game/play/PlayScene.h"

#include "BuildSettings.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Plugin.h"
#include "Game/framework/Popup.h"
#include "Game/framework/Scenes.h"

void PlayScene::onLevelClear()
{
    // The last gem can still reach a dead player, but a level ends only once.
    if (board.isDead())
        return;

    playSound("snd_clear.mp3");
    if (isTutorial())
        return showTutorialClearDialog();

    stopLevelClock();
    updateElapsedTime();
    const int starRecord = stars > 0 ? stars.get() : RECORD_NO_STARS;
    const ScoreData score(starRecord, category, levelClock.get());

    // These see the records without this clear: what it earns is unlocked by the next check.
    if (stars > 0)
        Helper::checkAchievements(ACHIEVEMENT_STARS_50, ACHIEVEMENT_STARS_300);
    if (const int planetCleared = ACHIEVEMENT_MARS_CLEARED + category;
        planetCleared <= ACHIEVEMENT_PLUTO_CLEARED)
        Helper::checkAchievement(planetCleared);

    const bool newRecord = writeRecords(starRecord, score);
    LocalData::instance()->increaseClearCount();
    LocalData::instance()->save();

    playBackgroundMusic(nullptr);
    showClearDialog(stars, newRecord ? CLEAR_NEW_RECORD : CLEAR_PLAIN, getRemainingTime(), score);
}

/// Tells whether the score is a new record. Only the total decides, not the stars.
bool PlayScene::writeRecords(int starRecord, const ScoreData& score)
{
    LocalData& records = *LocalData::instance();
    const int bestTotal = records.getScore(category, levelIndex).total;
    if (score.total <= bestTotal) {
        // A clear that scores nothing still opens the next level.
        if (bestTotal == 0)
            records.setRecordStar(category, levelIndex, RECORD_SKIPPED);
        return false;
    }

    records.setRecordTime(category, levelIndex, levelClock.get());
    records.setRecordStar(category, levelIndex, starRecord);
    plugin::helper::registerLeaderboard(settings::LEADERBOARD_IDS.at(category), records.getScore(category));
    return true;
}

void PlayScene::onPlayerKilled()
{
    pushAnimationStack();
    playAnimationDead();
    playAnimationShakeScreen();
    stopLevelClock();
    playSound("snd_dead.mp3");

    LocalData::instance()->increaseDeadCount();
    Helper::checkAchievements(ACHIEVEMENT_DEATHS_10, ACHIEVEMENT_DEATHS_1000);
    LocalData::instance()->save();

    after(this, DEATH_MS, [this] { onDeadSequenceEnd(); });
    clearRoute();
}

void PlayScene::onDeadSequenceEnd()
{
    if (isTutorial())
        return fadeTo(scenes::createPlayScene);

    popAnimationStack();
    showDeadDialog();
    playBackgroundMusic("snd_fail_loop.mp3");
}
