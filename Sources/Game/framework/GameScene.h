#pragma once

#include "Game/framework/PopupKey.h"
#include "LibSxkit/BaseScene.h"

#include <functional>
#include <vector>

class Panel;

/// The base of the scenes that the player acts in. It has the three full-screen layers, the stack of
/// open dialogs with what the back key does to each, and the fade by which such a scene is left.
class GameScene : public BaseScene {
public:
    static constexpr const char* CLICK_SOUND = "snd_click.mp3";
    static constexpr const char* SLIDE_SOUND = "snd_slide.mp3";

    /// Adds the three layers, still empty, and opens the base surface level.
    bool init() override;
    /// Nothing: the fade is all the loading screen there is.
    void initLoadingScreen() override {}

    engine::Node* getLayer(LayerTag tag) const { return findChild(tag); }

    /// Fades to black, taking no more input, and goes to the scene that `factory` makes.
    void fadeTo(Factory factory);
    void playClick() { playSound(CLICK_SOUND); }

    /// Makes `node` the only thing that can be touched, and `onBack` what the back key does, until
    /// the matching `popModal`. Most callers want a `ModalDialog` instead.
    void pushModal(InteractiveNode* node, std::function<void()> onBack);
    void popModal();
    int getModalCount() const { return static_cast<int>(backHandlers.size()); }

protected:
    /// Hands the back key to the top dialog; false if none is open.
    bool runBackHandler();

    /// Has two check boxes of `menu` show the stored volumes, and switch and save them.
    void bindSoundSwitches(Panel* menu, int musicKey, int soundKey);
    /// Tells the analytics that a level is being started, and whether it was cleared before.
    static void reportLevelStart(int planet, int level);

private:
    std::vector<std::function<void()>> backHandlers;
};
