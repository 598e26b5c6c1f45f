/*
 * Gives the game's scenes their three layers, a stack of modal dialogs, and the handling of the
 * sound switches. Each open dialog has one surface and one entry in `backHandlers`, and
 * `pushModal` and `popModal` change both together, so the last entry belongs to the topmost
 * dialog. The switches write through `AppConf`, which changes the sound and then saves.
 */
#include "Game/framework/GameScene.h"

#include "Game/framework/AppConf.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Plugin.h"
#include "LibSxkit/CheckBox.h"
#include "LibSxkit/Panel.h"
#include "engine/scene/Layer.h"
#include "plib/Format.h"

namespace {

constexpr long long FADE_MS = 200;
// A switch knows only on and off: a stored 0.5 shows as on, and switching off and on again makes
// it 1.
constexpr float FAINTEST_VOLUME = 0.0001f;

void onToggleMusic(bool on)
{
    AppConf::instance()->setVolumeBgm(on ? 1 : 0);
}

void onToggleSound(bool on)
{
    AppConf::instance()->setVolumeSfx(on ? 1 : 0);
}

} // namespace

bool GameScene::init()
{
    if (!BaseScene::init())
        return false;

    // The scene's own level, below those that `pushModal` adds.
    pushSurface();
    addChild(engine::Layer::create(), Z_BACKGROUND, LAYER_BACKGROUND);
    addChild(engine::Layer::create(), Z_INTERFACE, LAYER_INTERFACE);
    addChild(engine::Layer::create(), Z_DIALOG, LAYER_DIALOG);
    return true;
}

void GameScene::fadeTo(Factory factory)
{
    Helper::fadeInAndNavigate(this, FADE_MS, std::move(factory));
}

void GameScene::pushModal(InteractiveNode* node, std::function<void()> onBack)
{
    pushSurface();
    // A key must be unique over all levels, and dialogs may lie on each other.
    addSurfaceNode(SURFACE_MODAL_DIALOG + getModalCount(), node);
    // `onBack` must not be empty, because `runBackHandler` calls it without a test.
    backHandlers.push_back(std::move(onBack));
}

void GameScene::popModal()
{
    // Needs an open dialog: taking an entry from an empty stack is undefined.
    popSurface();
    backHandlers.pop_back();
}

bool GameScene::runBackHandler()
{
    // False tells the caller that no dialog took the back action.
    if (backHandlers.empty())
        return false;

    // A copy, because the handler pops itself off the stack while it runs.
    const auto handler = backHandlers.back();
    handler();
    return true;
}

void GameScene::bindSoundSwitches(Panel* menu, int musicKey, int soundKey)
{
    const auto bind = [&](int key, float volume, void (*onToggle)(bool)) {
        auto* box = static_cast<sxlib::CheckBox*>(menu->getInteractiveNode(key));
        // The stored state is set before the handler below is attached, so that showing it neither
        // clicks nor saves.
        box->setChecked(volume > FAINTEST_VOLUME);
        // `onToggle` is copied, because `bind` has long returned when the player uses the box. The
        // scene is held by a plain pointer and must outlive the box's use.
        box->onToggle = [this, onToggle](sxlib::CheckBox* toggled) {
            playClick();
            onToggle(toggled->isChecked());
            AppConf::instance()->save();
        };
    };
    bind(musicKey, AppConf::instance()->getVolumeBgm(), onToggleMusic);
    bind(soundKey, AppConf::instance()->getVolumeSfx(), onToggleSound);
}

void GameScene::reportLevelStart(int planet, int level)
{
    // Looked up as the level starts, so the first play that clears a level still counts as
    // "PLAY_BEFORE". The label joins the two numbers: planet 0 and level 3 give "0_3".
    const bool cleared = isCleared(LocalData::instance()->getRecordStar(planet, level));
    plugin::helper::sendEvent("PLAY", cleared ? "PLAY_AFTER" : "PLAY_BEFORE",
                              plib::make_str("%0_%1", planet, level).c_str());
}
