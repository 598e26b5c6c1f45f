/*
 * Builds the lobby and answers its buttons. The title goes into the background layer, the buttons
 * and the side menu into the interface layer, and taps pass through whenAtRest before they act.
 * Play leads to the tutorial or the level choice, with SharedData telling the next scene what to
 * open. The side menu keeps its state in its own user data, which decides the direction of the
 * next slide and whether it takes touches.
 */
#include "Game/menus/MainScene.h"

#include "BuildSettings.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Plugin.h"
#include "Game/framework/Popup.h"
#include "Game/framework/PopupParts.h"
#include "Game/framework/Scenes.h"
#include "Game/framework/SharedData.h"
#include "engine/app/Director.h"
#include "engine/log/Log.h"

using engine::Size;
using sxlib::Button;
using enum sxlib::DockingAxis;

namespace {

constexpr engine::Vec2 PLAY_BUTTON_OFFSET{0, -185};
constexpr Size CORNER_BUTTON_SIZE{160, 130};
constexpr Size OPTIONS_BUTTON_SIZE{159, 159};

constexpr long long BUTTON_LOCK_MS = 1000;
constexpr int MENU_SLIDE_MS = 300;

} // namespace

BaseScene* scenes::createMainScene()
{
    return MainScene::create();
}

MainScene* MainScene::create()
{
    return inline_create(new MainScene);
}

bool MainScene::init()
{
    if (!MenuScene::init())
        return false;
    // Adds to the layers of the scene, so it has to wait until the base class is set up.
    initUI();
    return true;
}

void MainScene::initUI()
{
    initTitle(getLayer(LAYER_BACKGROUND));
    initButtons(getLayer(LAYER_INTERFACE));
    initSideMenu(getLayer(LAYER_INTERFACE));
}

void MainScene::initButtons(Node* layer)
{
    Button* play = addAtCenter(layer, popup::createActionButton("icon_action_play.png"), PLAY_BUTTON_OFFSET);
    play->setTag(BUTTON_PLAY);
    // The click is played by onTouchStartPost itself, because the connection notices lead there
    // too.
    play->onClick = whenAtRest([this] { onPlayButton(); }, nullptr);
    addSurfaceNode(BUTTON_PLAY, play);

    Button* service = addDocked(layer, popup::createButton(CORNER_BUTTON_SIZE, "btn_gpg"), Right | Bottom);
    service->onClick = whenAtRest([this, service] { onTouchGameService(service); });
    addSurfaceNode(BUTTON_GAME_SERVICE, service);

    Button* social = addDocked(layer, Button::create(CORNER_BUTTON_SIZE), Right | Top);
    addSpriteAtCenter(social, "intro_btn_facebook.png");
    // Acts on the press already, where the other buttons wait for the click.
    social->onPress = whenAtRest([this, social] { onTouchSocialPage(social); });
    addSurfaceNode(BUTTON_SOCIAL_PAGE, social);

    Button* options =
        addDocked(layer, popup::createButton(OPTIONS_BUTTON_SIZE, "menu_expand"), Left | Bottom);
    // Unlike the other buttons, it clicks also for a tap that it ignores.
    options->onClick = [this, expand = whenAtRest([this] { onTouchMenuExpand(); }, nullptr)](Button* button) {
        playClick();
        expand(button);
    };
    addSurfaceNode(BUTTON_OPTIONS, options);
}

void MainScene::initSideMenu(Node* layer)
{
    Panel* menu = Popup::createLeftMenu();
    // The window is as large as the menu and sits right above the options button. The menu starts
    // one height lower, outside the window, and is clipped away: one 400 high lies at -400 and
    // slides up to 0.
    optionsWindow =
        addAt(layer, sxlib::ClippingView::create(menu->getSize(), menu), {0, OPTIONS_BUTTON_SIZE.height});
    optionsWindow->setTouchable(false);
    addSurfaceNode(SURFACE_MENU, optionsWindow);

    menu->setPosition(0, -menu->getSize().height);
    // getMenuState reads this, so it must be set before the first tap on the options button.
    menu->setUserData(MenuState::Closed);
    bindMenu(menu);
}

void MainScene::bindMenu(Panel* menu)
{
    bindSoundSwitches(menu, POPUP_KEY_LEFT_MUSIC, POPUP_KEY_LEFT_SOUND);
}

void MainScene::onTouchStartPost()
{
    SharedData* parameters = SharedData::instance();
    // A planet left over from an earlier level would make the level scene open on its grid instead
    // of the carousel. The tutorial's entries must come after this call.
    parameters->clear();
    playClick();

    // The achievement doubles as the mark that the tutorial is finished.
    if (LocalData::instance()->getAchievementFlag(ACHIEVEMENT_TUTORIAL)) {
        fadeTo(scenes::createLevelScene);
    } else {
        parameters->insert(SharedData::PLAYMODE, PLAYMODE_TUTORIAL);
        parameters->insert(SharedData::INDEX, 0);
        fadeTo(scenes::createPlayScene);
    }
}

void MainScene::onTouchGameService(Button* button)
{
    plugin::helper::toggleGooglePlay();
    lockButton(button);
}

void MainScene::onTouchSocialPage(Button* button)
{
    // An empty address opens nothing and is only logged. The button is locked either way.
    if (*settings::SOCIAL_PAGE)
        plugin::helper::launchWebPage(settings::SOCIAL_PAGE);
    else
        engine::log("MainScene: no social page to open: the build sets no KORVANTHINE_SOCIAL_PAGE.");
    lockButton(button);
}

void MainScene::lockButton(Button* button)
{
    button->setTouchable(false);
    // The task belongs to the button that it unlocks, and runs a second later.
    runDependentTask(button, BUTTON_LOCK_MS, [button](Node*) { unlockButton(button); });
}

void MainScene::onTouchMenuExpand()
{
    // The slide raises the animation stack, so the menu is never found on its way.
    const bool opening = getMenuState() == MenuState::Closed;
    Panel* menu = getSideMenu();
    // The state in between tells onMenuSlideEnd which way the menu went, so it must be set before
    // the slide starts.
    menu->setUserData(opening ? MenuState::Opening : MenuState::Closing);
    // The menu takes no touches while it moves, and onMenuSlideEnd allows them again only if it
    // has opened.
    optionsWindow->setTouchable(false);

    const Size size = menu->getSize();
    // Both directions share these values and differ in the type of the animation alone.
    Helper::playAnimation({.scene = this,
                           .node = menu,
                           .type = opening ? ANI_SHOW_INTERFACE : ANI_HIDE_INTERFACE,
                           .duration = MENU_SLIDE_MS,
                           .size = size,
                           .length = size.height,
                           .offset = -size.height / 2,
                           .direction = static_cast<int>(sxlib::QuadDirection::Down),
                           .onFinish = [this](Node*) { onMenuSlideEnd(); }});
}

void MainScene::onMenuSlideEnd()
{
    const bool open = getMenuState() == MenuState::Opening;
    getSideMenu()->setUserData(open ? MenuState::Open : MenuState::Closed);
    optionsWindow->setTouchable(open);
}

void MainScene::onKeyReleased(engine::KeyCode key)
{
    if (key == engine::KeyCode::Back)
        onTouchBack();
}

void MainScene::onTouchBack()
{
    // When the handler reports the key as used, there is neither a click nor a question about
    // quitting.
    if (runBackHandler())
        return;

    playClick();
    ModalDialog* dialog = ModalDialog::popIn(this, Popup::createQuitPopup(), POPUP_KEY_CANCEL);
    dialog->bindClose(POPUP_KEY_CANCEL);
    dialog->bind(POPUP_KEY_CONFIRM, [dialog] { onTouchQuitOk(dialog); });
}

void MainScene::onTouchQuitOk(ModalDialog* dialog)
{
    // The application quits from the callback of leave, not from the tap itself.
    dialog->leave(quitApplication);
}

void MainScene::quitApplication()
{
    engine::director().quit();
}

void MainScene::showGooglePlayLogout()
{
    showAlert(Helper::getLocalizedText("logout_title"));
}

void MainScene::showNetworkNotConnected()
{
    showAlert("Network is not available.", [this] { onTouchStartPost(); });
}

void MainScene::showGameCenterNotConnected()
{
    showAlert("Not connected to GameCenter.", [this] { onTouchStartPost(); });
}

void MainScene::showGooglePlayNotConnected()
{
    showAlert("Not connected to GooglePlay.", [this] { onTouchStartPost(); });
}

// The action is handed on to the binding that closes the notice. The sign-out notice leaves it
// empty and just closes, while the connection notices pass onTouchStartPost.
void MainScene::showAlert(const char* text, Action afterwards)
{
    ModalDialog::popIn(this, Popup::createAlertPopupSimple(text), POPUP_KEY_PRIMARY)
        ->bindClose(POPUP_KEY_PRIMARY, std::move(afterwards));
}
