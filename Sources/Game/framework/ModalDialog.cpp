#include "Game/framework/ModalDialog.h"

#include "Game/framework/Helper.h"
#include "LibSxkit/Button.h"
#include "LibSxkit/Directions.h"
#include "LibSxkit/LibSxkit.h"
#include "LibSxkit/Panel.h"
#include "engine/app/Director.h"

namespace {

constexpr int ANIMATION_MS = 300;
constexpr std::uint8_t DIM_OPACITY = 128;

sxlib::Button* buttonOf(Panel& panel, int key)
{
    return static_cast<sxlib::Button*>(panel.getInteractiveNode(key));
}

} // namespace

ModalDialog::ModalDialog(GameScene* scene, Panel* panel, int defaultKey, AniParam entrance, AniType exitType)
    : scene(scene), panel(panel), defaultKey(defaultKey)
{
    addChild(Helper::createScreenCover(DIM_OPACITY));
    addChild(panel);
    scene->getLayer(LAYER_DIALOG)->addChild(this);
    scene->pushModal(panel, [this] { pressDialogDefaultButton(); });
    depth = scene->getModalCount();

    entrance.scene = scene;
    entrance.node = panel;
    Helper::playAnimation(entrance);
    exit = entrance;
    exit.type = exitType;
    exit.duration = ANIMATION_MS;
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
    buttonOf(*panel, key)->onClick = [this, action = std::move(action), sound](sxlib::Button*) {
        if (closing || scene->isNavigating() || depth != scene->getModalCount())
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
    leave([this, afterwards = std::move(afterwards)] { removeDialog(afterwards); });
}

void ModalDialog::removeDialog(const Action& afterwards)
{
    removeFromParent();
    if (afterwards)
        afterwards();
}

void ModalDialog::leave(Action afterwards)
{
    closing = true;
    AniParam animation = exit;
    animation.onFinish = [afterwards = std::move(afterwards)](engine::Node*) { afterwards(); };
    Helper::playAnimation(std::move(animation));
}

void ModalDialog::fadeTo(GameScene::Factory factory)
{
    closing = true;
    scene->fadeTo(std::move(factory));
}

void ModalDialog::pressDialogDefaultButton()
{
    sxlib::Button* button = buttonOf(*panel, defaultKey);
    button->onClick(button);
}
