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
constexpr float FAINTEST_VOLUME = 0.0001f;

} // namespace

bool GameScene::init()
{
    if (!BaseScene::init())
        return false;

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
    backHandlers.push_back(std::move(onBack));
}

void GameScene::popModal()
{
    popSurface();
    backHandlers.pop_back();
}

bool GameScene::runBackHandler()
{
    if (backHandlers.empty())
        return false;

    // A copy, because the handler pops itself off the stack while it runs.
    const auto handler = backHandlers.back();
    handler();
    return true;
}

void GameScene::bindSoundSwitches(Panel* menu, int musicKey, int soundKey)
{
    AppConf* settings = AppConf::instance();
    const auto bind = [&](int key, float volume, void (AppConf::*setVolume)(float)) {
        auto* box = static_cast<sxlib::CheckBox*>(menu->getInteractiveNode(key));
        box->setChecked(volume > FAINTEST_VOLUME);
        box->onToggle = [this, settings, setVolume](sxlib::CheckBox* toggled) {
            playClick();
            (settings->*setVolume)(toggled->isChecked() ? 1 : 0);
            settings->save();
        };
    };
    bind(musicKey, settings->getVolumeBgm(), &AppConf::setVolumeBgm);
    bind(soundKey, settings->getVolumeSfx(), &AppConf::setVolumeSfx);
}

void GameScene::reportLevelStart(int planet, int level)
{
    const bool cleared = isCleared(LocalData::instance()->getRecordStar(planet, level));
    plugin::helper::sendEvent("PLAY", cleared ? "PLAY_AFTER" : "PLAY_BEFORE",
                              plib::make_str("%0_%1", planet, level).c_str());
}
