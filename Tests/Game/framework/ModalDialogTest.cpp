/*
 * Presses a dialog's button, lets the scene navigate away while the finger is still down, and
 * checks that lifting it neither throws nor closes the dialog.
 */
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Popup.h"
#include "support/BareScene.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class DialogStage : public GameScene {
public:
    static DialogStage* create() { return inline_create(new DialogStage); }
};

TEST(ModalDialog, AFingerThatLiftsAfterTheSceneHasClosedItsSurfacesPressesNothing)
{
    const test::LogCapture quiet;
    test::GameHarness game;
    game.loadGame();
    auto* scene = DialogStage::create();
    game.show(scene);

    Panel* panel = Popup::createAlertPopupOkCancel("text");
    ModalDialog::popIn(scene, panel, POPUP_KEY_CANCEL)->bindClose(POPUP_KEY_CANCEL);
    // The pop-in holds input through the animation stack, so the touch has to wait until the stack
    // is empty.
    while (scene->getAnimationStack() > 0)
        game.step();

    const InteractiveNode* button = panel->getInteractiveNode(POPUP_KEY_CANCEL);
    const engine::Vec2 middle = test::middleOf(*button);
    game.touchDown(middle);
    scene->navigateTo(test::BareScene::create);
    EXPECT_NO_THROW(game.touchUp(middle));
    EXPECT_EQ(scene->getModalCount(), 1);
}

} // namespace
