#pragma once

#include "Game/framework/GameScene.h"
#include "LibSxkit/Button.h"

#include <functional>
#include <string>

/// The base of the lobby, the level choice and the credits: their music, and their kind of button.
class MenuScene : public GameScene {
public:
    using Action = std::function<void()>;

    static constexpr const char* MUSIC = "bgm_lobby.mp3";

    /// Starts the music, unless the last scene has left it playing.
    bool init() override;

    /// Whether the scene's own buttons work: no dialog lies on them, and nothing is coming or going.
    bool isAtRest() const { return getAnimationStack() == 0 && getModalCount() == 0; }

protected:
    /// A button's callback that plays `sound`, if there is one, and runs `action`. A finger that went
    /// down earlier can lift at any time, so it does nothing unless the scene is at rest.
    sxlib::Button::Callback whenAtRest(Action action, const char* sound = CLICK_SOUND);

    /// A button for the screen's lower edge, with the frames "<icon>_on.png" and "<icon>_off.png" on it.
    static sxlib::Button* createEdgeButton(const std::string& icon);
};
