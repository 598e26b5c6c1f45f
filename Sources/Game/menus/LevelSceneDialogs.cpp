/*
 * Shows the dialogs of the level choice and carries out their answers. Playing and skipping both
 * put the planet and level into SharedData before the next scene is created, while lasting results
 * go into LocalData and are saved there. The requests for a rating depend on the count of clears
 * and on a flag for each, so that they do not come back.
 */
#include "Game/menus/LevelScene.h"

#include "BuildSettings.h"
#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Plugin.h"
#include "Game/framework/Popup.h"
#include "Game/framework/Scenes.h"
#include "Game/framework/SharedData.h"
#include "plib/Format.h"

namespace {

constexpr int FIRST_PROMPT_CLEARS = 5;
constexpr int SECOND_PROMPT_CLEARS = 15;

constexpr int PROMPT_FONT_SIZE = 20;
constexpr int NOT_CONNECTED_FONT_SIZE = 30;

/// Skipping opens the next regular level, so it takes one to be there.
bool canSkip(int level, int record)
{
    // A level never played, already skipped or cleared has another record and offers no skip. With
    // 20 regular levels, level 18 could be skipped but not level 19, the last one.
    return record == RECORD_STARTED && level + 1 < AppConst::REGULAR_LEVELS;
}

void passOnLevel(int planet, int level)
{
    SharedData* parameters = SharedData::instance();
    // Clearing first keeps entries of an earlier scene, such as the tutorial's, from mixing with
    // these.
    parameters->clear();
    parameters->insert(SharedData::CATEGORY, planet);
    parameters->insert(SharedData::INDEX, level);
    parameters->insert(SharedData::PLAYMODE, PLAYMODE_LEVEL);
}

void saveFlag(LocalFlag flag)
{
    LocalData::instance()->setLocalFlag(flag);
    LocalData::instance()->save();
}

} // namespace

void LevelScene::onTouchLevel(int planet, int level)
{
    const LocalData* records = LocalData::instance();
    const int record = records->getRecordStar(planet, level);
    Panel* panel = Popup::createPlayDialog(level, record, records->getScore(planet, level).total);
    panel->getInteractiveNode(POPUP_KEY_LEVEL_LEADERBOARD)->setVisible(false);
    panel->getInteractiveNode(POPUP_KEY_LEVEL_SKIP)->setVisible(canSkip(level, record));

    ModalDialog* dialog = ModalDialog::popIn(this, panel, POPUP_KEY_PRIMARY);
    dialog->bindClose(POPUP_KEY_PRIMARY);
    dialog->bind(POPUP_KEY_CONFIRM, [=, this] { onTouchPlayDialogPlay(dialog, planet, level); });
    dialog->bind(POPUP_KEY_LEVEL_LEADERBOARD, [this] { onTouchLeaderboard(); });
    dialog->bind(POPUP_KEY_LEVEL_SKIP, [=] { onTouchPlayDialogSkip(dialog, planet, level); });
}

void LevelScene::onTouchPlayDialogPlay(ModalDialog* dialog, int planet, int level)
{
    // The level starts from the callback of leave, not from the tap itself.
    dialog->leave([this, planet, level] { startLevel(planet, level); });
}

void LevelScene::startLevel(int planet, int level)
{
    passOnLevel(planet, level);
    // Only the first start changes the record, so playing a level again keeps its stars. The saved
    // RECORD_STARTED is also what makes canSkip offer the skip next time.
    if (LocalData* records = LocalData::instance();
        records->getRecordStar(planet, level) == RECORD_NEVER_PLAYED) {
        records->setRecordStar(planet, level, RECORD_STARTED);
        records->save();
    }
    reportLevelStart(planet, level);
    fadeTo(scenes::createPlayScene);
}

void LevelScene::onTouchPlayDialogSkip(ModalDialog* dialog, int planet, int level)
{
    passOnLevel(planet, level);
    // The skip button is shown only for RECORD_STARTED, so no stars are overwritten here.
    LocalData::instance()->setRecordStar(planet, level, RECORD_SKIPPED);
    Helper::checkAchievement(ACHIEVEMENT_FIRST_SKIP);
    LocalData::instance()->save();
    plugin::helper::sendEvent("PLAY", "SKIP", plib::make_str("%0_%1", planet, level).c_str());
    // SharedData names the planet by now, so the new level scene starts on its grid and reads the
    // changed record.
    dialog->fadeTo(scenes::createLevelScene);
}

void LevelScene::askForFeedbackIfDue()
{
    const auto askAt = [this](int clears, LocalFlag shown, Prompt kind) {
        const LocalData* records = LocalData::instance();
        // The count stays at a mark while the player clears nothing more, so the flag is what
        // stops a second request. The count must match exactly: 5 clears bring the first one, 6 do
        // not.
        if (records->getLocalFlag(shown) || records->getClearCount() != clears)
            return;
        showFeedbackDialog(kind);
        // Set on showing and not on answering, so a dialog that is merely closed counts as well.
        saveFlag(shown);
    };
    // The marks differ, so one call shows one dialog at most.
    askAt(FIRST_PROMPT_CLEARS, FLAG_FIRST_RATE_US_SHOWN, Prompt::First);
    askAt(SECOND_PROMPT_CLEARS, FLAG_SECOND_RATE_US_SHOWN, Prompt::Second);
}

void LevelScene::showFeedbackDialog(Prompt kind)
{
    const char* text = Helper::getLocalizedText(kind == Prompt::First ? "rateus1" : "rateus2");
    ModalDialog* dialog =
        ModalDialog::popIn(this, Popup::createAlertPopupOkCancel(text, PROMPT_FONT_SIZE), POPUP_KEY_CANCEL);
    dialog->bindClose(POPUP_KEY_CANCEL);
    dialog->bind(POPUP_KEY_CONFIRM, [dialog, kind] { onTouchFeedbackOk(dialog, kind); });
}

void LevelScene::onTouchFeedbackOk(ModalDialog* dialog, Prompt kind)
{
    dialog->close(openStorePage);
    // Who has said yes is not asked again.
    if (kind == Prompt::First)
        saveFlag(FLAG_SECOND_RATE_US_SHOWN);
}

void LevelScene::openStorePage()
{
    plugin::helper::launchAppStore(settings::STORE_PACKAGE);
}

void LevelScene::showSocialNotConnected()
{
    Panel* alert =
        Popup::createAlertPopupSimple(Helper::getLocalizedText("gp_not_connected"), NOT_CONNECTED_FONT_SIZE);
    ModalDialog::popIn(this, alert, POPUP_KEY_PRIMARY)->bindClose(POPUP_KEY_PRIMARY);
}
