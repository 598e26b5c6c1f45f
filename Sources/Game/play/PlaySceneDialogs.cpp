// What stands before, between and after the running level, the result screen aside.

#include "Game/play/PlayScene.h"

#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Motion.h"
#include "Game/framework/Popup.h"
#include "Game/framework/PopupParts.h"
#include "Game/framework/Scenes.h"

using engine::Node;
using sxlib::Button;
namespace act = engine::act;

namespace {

constexpr float BLINK_SECONDS = 0.5f;
constexpr float PAUSE_MENU_HIDDEN_WIDTH = 56;

struct EndingLine {
    const char* textId = nullptr;
    int fontSize = 0;
    float y = 0;
};
// The heights are offsets from the middle of the picture: 220 lies above it, -110 below.
constexpr EndingLine ENDING_LINES[] = {
    {"ending_fake_1", 64, 220},
    {"ending_fake_2", 40, 70},
    {"ending_fake_3", 40, 10},
    {"ending_fake_4", 40, -110},
};
constexpr engine::Vec2 ENDING_BUTTON_OFFSET{0, -200};
constexpr long long ENDING_FADE_MS = 200;

/// True only the first time that it is asked about a flag, ever.
bool claimFirstShowing(LocalFlag flag)
{
    LocalData& records = *LocalData::instance();
    if (records.getLocalFlag(flag))
        return false;
    // Saved before the ending is shown, so a showing that is broken off still counts.
    records.setLocalFlag(flag);
    records.save();
    return true;
}

} // namespace

void PlayScene::showStartDialog()
{
    Node* layer = getLayer(LAYER_DIALOG);
    // As large as the layer, so that a tap anywhere on it starts the level.
    Button* button = addAtCenter(layer, Button::create(layer->getSize()));
    addAtCenter(button, Helper::createFromImageFontByLocalizedText(FONT_TUTORIAL, "tap_to_start"))
        ->runAction(
            motion::loop({act::wait(BLINK_SECONDS), act::hide(), act::wait(BLINK_SECONDS), act::show()}));

    button->onPress = [this](Button* pressed) { onStartTap(pressed); };
    // The modal's own action leads to the same place as a tap.
    pushModal(button, [this, button] { onStartTap(button); });
}

void PlayScene::onStartTap(Node* button)
{
    // Takes back the pushModal() of showStartDialog(). The board is enabled before the tutorial
    // begins, so handleTutorialBegin() finds it running.
    popModal();
    board.setEnabled(true);
    button->removeFromParent();
    if (isTutorial())
        handleTutorialBegin();
}

void PlayScene::showPauseDialog(Pace entrance)
{
    Panel* panel = Popup::createPauseMenu();
    bindSoundSwitches(panel, POPUP_KEY_PAUSE_MUSIC, POPUP_KEY_PAUSE_SOUND);

    auto* menu = ModalDialog::slideIn(this, panel, POPUP_KEY_PRIMARY, PAUSE_MENU_HIDDEN_WIDTH, entrance);
    pauseMenu = menu;
    menu->bind(
        POPUP_KEY_PRIMARY, [this, menu] { onPauseResumeButton(menu); }, SLIDE_SOUND);
    menu->bind(POPUP_KEY_PAUSE_RESTART, [this, menu] { onPauseRestartButton(menu); });
    // The quit dialog opens over the menu, which stays as it is. Cancelling closes the upper
    // dialog alone and leaves the player at the menu, with the board still disabled.
    menu->bind(POPUP_KEY_PAUSE_BACK, [this] { onPauseQuitButton(); });
}

void PlayScene::onPauseResumeButton(ModalDialog* menu)
{
    // The level goes on as the follow-up of the closing, not at the tap. Until then pauseMenu
    // stays set and the board disabled, so a level that is just resuming can still be told from
    // one that runs.
    menu->close([this] { closePauseMenu(); });
}

void PlayScene::onPauseRestartButton(ModalDialog* menu)
{
    // Cleared before the fade, as the menu no longer stands for a paused level that could resume.
    pauseMenu = nullptr;
    // The new scene reads its level from SharedData again. Nothing here changes that, so the same
    // level is loaded.
    menu->fadeTo(scenes::createPlayScene);
    reportLevelStart(category, levelIndex);
}

// The counterpart of pausing: forgets the menu, lets the board run and brings the buttons back.
void PlayScene::closePauseMenu()
{
    pauseMenu = nullptr;
    board.setEnabled(true);
    playAnimationButton(true);
}

void PlayScene::showQuitDialog()
{
    auto* dialog = ModalDialog::popIn(this, Popup::createQuitPopup(), POPUP_KEY_CANCEL);
    dialog->bind(POPUP_KEY_CONFIRM, [this, dialog] { onQuitOkButton(dialog); });
    dialog->bind(POPUP_KEY_CANCEL, [dialog] { onQuitCancelButton(dialog); });
}

void PlayScene::onQuitOkButton(ModalDialog* dialog)
{
    dialog->leave([this] { fadeTo(scenes::createLevelScene); });
}

void PlayScene::onQuitCancelButton(ModalDialog* dialog)
{
    dialog->close();
}

// Reached from onDeadSequenceEnd() for levels outside the tutorial; a tutorial starts over without
// asking.
void PlayScene::showDeadDialog()
{
    auto* dialog = ModalDialog::popIn(this, Popup::createDeadDialog(0), POPUP_KEY_DEAD_QUIT);
    dialog->bind(POPUP_KEY_DEAD_QUIT, [this, dialog] { onDeadLevelsButton(dialog); });
    dialog->bind(POPUP_KEY_DEAD_RETRY, [this, dialog] { onDeadRetryButton(dialog); });
}

void PlayScene::onDeadLevelsButton(ModalDialog* dialog)
{
    dialog->leave([this] { fadeTo(scenes::createLevelScene); });
}

void PlayScene::onDeadRetryButton(ModalDialog* dialog)
{
    // As with a restart from the pause menu, SharedData still names this level.
    dialog->leave([this] { fadeTo(scenes::createPlayScene); });
}

void PlayScene::leaveClearedLevel()
{
    // Indices count from 0: with 20 regular levels, the finale would be index 19.
    const bool finale = levelIndex == AppConst::REGULAR_LEVELS - 1;
    // claimFirstShowing() must stay last in each condition. It sets and saves the flag as it
    // answers, so if it were asked earlier, clearing some other level would use up the one
    // showing.
    if (finale && category == AppConst::PLUTO && claimFirstShowing(FLAG_FAKE_ENDING_SHOWN))
        showFakeEndingDialog();
    else if (finale && category == AppConst::PLANET_X && claimFirstShowing(FLAG_CREDITS_SHOWN))
        fadeTo(scenes::createCreditScene);
    else
        fadeTo(scenes::createLevelScene);
}

void PlayScene::showFakeEndingDialog()
{
    // Held for the length of the fade and given back in the finish below, before the ending is
    // built.
    pushAnimationStack();
    Node* cover = addAt(getLayer(LAYER_DIALOG), Helper::createScreenCover(0), {});
    animate(
        cover, ENDING_FADE_MS, [](Node* node, float p) { motion::setOpacity(node, p * engine::OPAQUE); },
        [this, cover] {
            popAnimationStack();
            // The cover goes and the ending comes within the same call, so the cleared level is
            // not seen between them.
            cover->removeFromParent();
            buildFakeEndingScreen();
        });
}

void PlayScene::buildFakeEndingScreen()
{
    Node* screen = addAtCenter(getLayer(LAYER_DIALOG), engine::Sprite::createFromFile("bg_intro.jpg"));
    for (const auto& [textId, fontSize, y] : ENDING_LINES)
        addAtCenter(screen, sxlib::createTextLabel(Helper::getLocalizedText(textId), fontSize, engine::WHITE),
                    {0, y});

    Button* ok = addAtCenter(screen, popup::createActionButton("icon_action_ok.png"), ENDING_BUTTON_OFFSET);
    ok->onClick = [this](Button* button) { onFakeEndingOkButton(button); };
    // The modal's action is empty, so the ending is left through the button alone, unlike the
    // start dialog, where both ways lead on.
    pushModal(ok, [] {});
}

void PlayScene::onFakeEndingOkButton(InteractiveNode* button)
{
    // A second finger may still be down on it.
    if (!button->isTouchable())
        return;
    // Later clicks now stop at the check above, so the fade is started once.
    button->setTouchable(false);
    fadeTo(scenes::createLevelScene);
}
