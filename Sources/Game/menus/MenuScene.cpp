/*
 * Starts the menu music once the base scene is set up, and builds buttons whose action is held
 * back by the scene's state at the moment of the call, not of creation.
 */
#include "Game/menus/MenuScene.h"

#include "Game/framework/Placement.h"
#include "engine/scene/Sprite.h"

using engine::Sprite;

bool MenuScene::init()
{
    if (!GameScene::init())
        return false;
    playBackgroundMusic(MUSIC);
    return true;
}

sxlib::Button::Callback MenuScene::whenAtRest(Action action, const char* sound)
{
    // Holds bare pointers to the scene and to the sound's name, so both must outlive the callback.
    return [this, action = std::move(action), sound](sxlib::Button*) {
        if (!isAtRest())
            return;
        if (sound)
            playSound(sound);
        action();
    };
}

sxlib::Button* MenuScene::createEdgeButton(const std::string& icon)
{
    const auto createLook = [&](const std::string& ending) {
        Sprite* plate = Sprite::createFromFrame("btn_shared0" + ending);
        addSpriteAtCenter(plate, icon + ending);
        return plate;
    };
    Sprite* pressed = createLook("_on.png");
    return sxlib::Button::create(pressed->getSize(), pressed, createLook("_off.png"));
}
