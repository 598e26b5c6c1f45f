/*
 * Runs a dialog from entrance to removal: the constructor adds a dimming cover and the panel,
 * registers with the scene as its top modal and plays the entrance. A bound action runs behind a
 * guard that reads `exiting` and `depth`, so each way out sets `exiting` before its animation or
 * fade starts. `close` gives up the modal entry early, and `showWhole` takes it back when it
 * interrupts a closing dialog.
 */
#include "Game/framework/ModalDialog.h"

#include "Game/framework/Helper.h"
#include "LibSxkit/Button.h"
#include "LibSxkit/Directions.h"
#include "LibSxkit/LibSxkit.h"
#include "LibSxkit/Panel.h"
#include "engine/app/Director.h"

#include <utility>

namespace {

constexpr int ANIMATION_MS = 300;
constexpr std::uint8_t DIM_OPACITY = 128;

sxlib::Button* buttonOf(Panel& panel, int key)
{
    return static_cast<sxlib::Button*>(panel.getInteractiveNode(key));
}

} // namespace

ModalDialog::ModalDialog(GameScene* scene, Panel* panel, int defaultKey, AniParam enter, AniType exitType)
    : scene(scene), panel(panel), defaultKey(defaultKey), entrance(std::move(enter))
{
    addChild(Helper::createScreenCover(DIM_OPACITY));
    addChild(panel);
    scene->getLayer(LAYER_DIALOG)->addChild(this);
    takeInput();

    entrance.scene = scene;
    entrance.node = panel;
    Helper::playAnimation(entrance);
    // Copied once `scene` and `node` are set, so the exit moves the same panel; a slide also keeps
    // its length, offset and direction.
    exit = entrance;
    exit.type = exitType;
    exit.duration = ANIMATION_MS;
}

void ModalDialog::takeInput()
{
    scene->pushModal(panel, [this] { pressDialogDefaultButton(); });
    // Read after the push, so the dialog counts itself: if it is at 1, a second dialog on top
    // makes the count 2 and the guard in `bind` silences the first.
    depth = scene->getModalCount();
}

ModalDialog* ModalDialog::popIn(GameScene* scene, Panel* panel, int defaultKey)
{
    panel->setScale(0);
    return engine::pooled(new ModalDialog(scene, panel, defaultKey,
                                          {.type = ANI_SHOW_POPUP_BUBBLE, .duration = ANIMATION_MS},
                                          ANI_HIDE_POPUP_BUBBLE));
}

ModalDialog* ModalDialog::slideIn(GameScene* scene, Panel* panel, int defaultKey, float hiddenWidth,
                                  Pace entrance)
{
    const AniParam slide{.type = ANI_SHOW_INTERFACE,
                         .duration = durationAt(entrance, ANIMATION_MS),
                         .size = engine::visibleSize(),
                         .length = panel->getSize().width,
                         .offset = -hiddenWidth,
                         .direction = static_cast<int>(sxlib::QuadDirection::Left)};
    return engine::pooled(new ModalDialog(scene, panel, defaultKey, slide, ANI_HIDE_INTERFACE));
}

void ModalDialog::bind(int key, Action action, const char* sound)
{
    // `sound` is kept as a bare pointer, so its text must live as long as the button can be
    // pressed.
    buttonOf(*panel, key)->onClick = [this, action = std::move(action), sound](sxlib::Button*) {
        if (exiting != Exit::None || scene->isNavigating() || depth != scene->getModalCount())
            return;
        scene->playSound(sound);
        action();
    };
}

void ModalDialog::bindClose(int key, Action afterwards)
{
    bind(key, [this, afterwards = std::move(afterwards)] { close(afterwards); });
}

void ModalDialog::close(Action afterwards)
{
    // The animation keeps input away, and a dialog that opens meanwhile finds the stacks in order.
    scene->popModal();
    playExit(Exit::Closing, [this, afterwards = std::move(afterwards)] { removeDialog(afterwards); });
}

void ModalDialog::removeDialog(const Action& afterwards)
{
    removeFromParent();
    // Calling an empty function would throw, and `close` passes one on by default.
    if (afterwards)
        afterwards();
}

// Unlike `close`, this keeps the modal entry. `afterwards` is called untested when the animation
// ends, so it must not be empty.
void ModalDialog::leave(Action afterwards)
{
    playExit(Exit::EndingScene, std::move(afterwards));
}

void ModalDialog::playExit(Exit way, Action afterwards)
{
    exiting = way;
    // The callback goes into a copy, so `exit` stays clean for another use after `showWhole`.
    AniParam animation = exit;
    animation.onFinish = [afterwards = std::move(afterwards)](engine::Node*) { afterwards(); };
    Helper::playAnimation(std::move(animation));
}

void ModalDialog::fadeTo(GameScene::Factory factory)
{
    exiting = Exit::EndingScene;
    scene->fadeTo(std::move(factory));
}

void ModalDialog::showWhole()
{
    if (exiting == Exit::EndingScene)
        return;
    // Only `close` popped the modal entry; registering again from `None` would enter the dialog
    // twice.
    if (std::exchange(exiting, Exit::None) == Exit::Closing)
        takeInput();
    AniParam whole = entrance;
    whole.duration = 0;
    // Replaces whatever the panel was playing, the exit with what was to follow it included.
    Helper::playAnimation(std::move(whole));
}

void ModalDialog::pressDialogDefaultButton()
{
    // The press runs the handler from `bind`, guard and sound included.
    sxlib::Button* button = buttonOf(*panel, defaultKey);
    button->onClick(button);
}
