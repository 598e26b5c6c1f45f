#pragma once

#include "Game/menus/MenuScene.h"
#include "LibSxkit/ClippingView.h"

#include <vector>

class ModalDialog;

/// The lobby: the animated title, the button that starts play, the game service, the social page and a
/// side menu with the sound switches. The back key asks whether to quit.
class MainScene : public MenuScene {
public:
    /// The surface keys of its buttons.
    enum Control : int {
        BUTTON_PLAY = 1100,
        BUTTON_GAME_SERVICE = 1110,
        BUTTON_SOCIAL_PAGE = 1130,
        BUTTON_OPTIONS = 2000,
    };
    enum class MenuState { Closed, Opening, Open, Closing };

    static MainScene* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;

    MenuState getMenuState() const { return getSideMenu()->getUserData<MenuState>(); }

    /// Tells the player that the game service has signed out, on top of whatever is open.
    void showGooglePlayLogout();
    /// Notices after which play starts all the same.
    void showNetworkNotConnected();
    void showGameCenterNotConnected();
    void showGooglePlayNotConnected();

    /// The lobby has no help page and no page of options.
    void onTouchHelp() {}
    void onTouchOption() {}

private:
    MainScene() = default;

    // Buttons and dialogs (MainScene.cpp)

    void initUI();
    void initButtons(engine::Node* layer);
    void initSideMenu(engine::Node* layer);
    void bindMenu(Panel* menu);
    Panel* getSideMenu() const { return optionsWindow->getContentNode(); }

    void onPlayButton() { onTouchStart(); }
    void onTouchStart() { onTouchStartPost(); }
    /// Leads to the tutorial until that is finished, and from then on to the level choice.
    void onTouchStartPost();
    void onTouchGameService(sxlib::Button* button);
    void onTouchSocialPage(sxlib::Button* button);
    /// Gives the platform time to answer before the button can ask again.
    void lockButton(sxlib::Button* button);
    static void unlockButton(sxlib::Button* button) { button->setTouchable(true); }
    void onTouchMenuExpand();
    void onMenuSlideEnd();
    void onTouchBack();
    static void onTouchQuitOk(ModalDialog* dialog);
    static void quitApplication();
    void showAlert(const char* text, Action afterwards = {});

    // The title's animation (MainSceneTitle.cpp)

    void initTitle(engine::Node* layer);
    void onTitleAppear() { playAnimationAppear(); }
    void onTitleThrow() { playAnimationThrow(); }
    /// Gathers sparks around the title, which then throws them off.
    void playAnimationAppear();
    void playAnimationThrow();

    sxlib::ClippingView* optionsWindow = nullptr;
    /// The sparks of this round; the background layer owns them.
    std::vector<engine::Node*> titleParticles;
};
