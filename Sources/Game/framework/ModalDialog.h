#pragma once

#include "Game/framework/AniParam.h"
#include "Game/framework/GameScene.h"
#include "engine/scene/Node.h"

#include <functional>

/// A panel from `Popup`, shown over a dimmed scene as the only thing that takes input. The back key
/// presses its default button. The scene's dialog layer owns it.
///
///     auto* alert = ModalDialog::popIn(this, Popup::createAlertPopupOkCancel(text), POPUP_KEY_CANCEL);
///     alert->bindClose(POPUP_KEY_CANCEL);
///     alert->bind(POPUP_KEY_CONFIRM, [alert] { alert->fadeTo(scenes::createLevelScene); });
///
/// A finger that went down earlier can still lift on a button at any time, so the buttons do nothing
/// once the dialog or its scene is on the way out, or while another lies on it.
class ModalDialog : public engine::Node {
public:
    using Action = std::function<void()>;

    /// Grows from nothing, and shrinks away again.
    static ModalDialog* popIn(GameScene* scene, Panel* panel, int defaultKey);
    /// Slides in and out over the screen's left edge, beyond which `hiddenWidth` of it stays.
    static ModalDialog* slideIn(GameScene* scene, Panel* panel, int defaultKey, float hiddenWidth,
                                Pace entrance = Pace::Animated);

    /// Gives the button under a `PopupKey` its sound and its action.
    void bind(int key, Action action, const char* sound = GameScene::CLICK_SOUND);
    void bindClose(int key, Action afterwards = {});

    /// Animates the panel away, removes the dialog and runs `afterwards`, if there is one.
    void close(Action afterwards = {});
    /// Animates the panel away and runs `afterwards`, which is to end the scene: that stays dimmed
    /// and out of reach.
    void leave(Action afterwards);
    /// Fades to another scene with the panel still showing.
    void fadeTo(GameScene::Factory factory);
    /// Shows the panel whole at once, where its entrance ends, and opens the dialog again if a `close`
    /// is under way. A dialog that is leaving its scene is left to it.
    void showWhole();

private:
    /// Whether the dialog is on its way out, and how. Its buttons do nothing once it is.
    enum class Exit {
        None,
        /// By `close`: it leaves the scene behind, running, and `showWhole` can still call it back.
        Closing,
        /// By `leave` or `fadeTo`: the scene ends after it, so nothing calls it back.
        EndingScene,
    };

    ModalDialog(GameScene* scene, Panel* panel, int defaultKey, AniParam enter, AniType exitType);

    void takeInput();
    void playExit(Exit way, Action afterwards);
    void pressDialogDefaultButton();
    void removeDialog(const Action& afterwards);

    GameScene* scene = nullptr;
    Panel* panel = nullptr;
    int defaultKey = 0;
    AniParam entrance;
    AniParam exit;
    /// The scene's count of dialogs while this one is the top one.
    int depth = 0;
    Exit exiting = Exit::None;
};
