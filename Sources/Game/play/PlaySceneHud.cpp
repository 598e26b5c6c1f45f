// The buttons, the star slots and the time; and what the player and the platform can do to a level.

#include "Game/play/PlayScene.h"

#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/ModalDialog.h"
#include "Game/framework/Motion.h"
#include "Game/framework/PopupParts.h"
#include "Game/play/Numbers.h"
#include "engine/app/Director.h"

#include <algorithm>

using engine::Node;
using engine::Size;
using engine::Vec2;
using sxlib::Button;
using sxlib::DockingAxis;
using sxlib::QuadDirection;

namespace {

/// Far more than its picture, so that a thumb cannot miss it.
constexpr Size PLAY_BUTTON{500, 500};
constexpr Size PAUSE_BUTTON{87, 87};
constexpr Size STAR_SLOTS{215, 85};
constexpr float STAR_SLOT_SPACING = 65;
constexpr Vec2 TIME_OFFSET{40, 0};
constexpr int SLIDE_MS = 300;

/// A button whose picture lies in its lower corner on that `side`.
Button* createPlayButton(const char* name, DockingAxis side)
{
    const auto inCorner = [side](Node* picture) {
        Node* area = sxlib::createPlaceHolder(PLAY_BUTTON);
        addDocked(area, picture, side | DockingAxis::Bottom);
        return area;
    };
    return Button::create(PLAY_BUTTON, inCorner(popup::createOnImage(name)),
                          inCorner(popup::createOffImage(name)));
}

} // namespace

void PlayScene::initInterface(Node* layer)
{
    const auto addButton = [&](HudId id, Button* button, DockingAxis dock) {
        addDocked(layer, button, dock);
        addSurfaceNode(id, button);
        addMarkedNode(id, button);
        // The buttons slide up and down, and answer from the first frame of their return: a thumb, or a
        // key that stands in for one, finds each where it rests.
        button->setTouchTest([restingY = button->getY()](Node* node, Vec2 position) {
            return sxlib::containsPoint(node, position.x, position.y + node->getY() - restingY);
        });
        return button;
    };
    const auto addPlayButton = [&](HudId id, const char* name, DockingAxis side,
                                   void (PlayScene::*handle)()) {
        Button* button = addButton(id, createPlayButton(name, side), side | DockingAxis::Bottom);
        button->onPress = [this, handle](Button*) { (this->*handle)(); };
        return button->getPosition();
    };

    reverseButtonPos = addPlayButton(HUD_REVERSE, "btn_reverse", DockingAxis::Left, &PlayScene::onReverseTap);
    rotateButtonPos = addPlayButton(HUD_ROTATE, "btn_rotate", DockingAxis::Right, &PlayScene::onRotateTap);
    addButton(HUD_PAUSE, popup::createButton(PAUSE_BUTTON, "btn_pause"), DockingAxis::Left | DockingAxis::Top)
        ->onClick = [this](Button*) { onPauseTap(); };
    initStarSlots(layer);
}

void PlayScene::initStarSlots(Node* layer)
{
    const Size screen = layer->getSize();
    Node* slots =
        addAt(layer, Node::create(), {screen.width - STAR_SLOTS.width, screen.height - STAR_SLOTS.height});
    slots->setSize(STAR_SLOTS);
    slots->setTag(HUD_STAR_SLOTS);

    for (int i = 0; i < STAR_SLOT_COUNT; ++i) {
        Node* empty = popup::createOffImage("ui_star");
        const Vec2 position = empty->getSize().center() + Vec2(STAR_SLOT_SPACING * static_cast<float>(i), 0);
        addAt(slots, empty, position)->setTag(TAG_SLOT_EMPTY + i);
        Node* filled = addAt(slots, popup::createOnImage("ui_star"), position);
        filled->setTag(TAG_SLOT_FILLED + i);
        filled->setVisible(false);
        starSlotPositions.at(i) = slots->toWorld(position);
    }
}

/// What is left of the planet's time budget, in milliseconds.
long long PlayScene::getRemainingTime() const
{
    return std::max(0LL, AppConst::PlanetTimeScoreMax().at(category) - levelClock.get());
}

void PlayScene::updateElapsedTime()
{
    Node* layer = getLayer(LAYER_INTERFACE);
    Node* label = showNumber(layer, HUD_TIME, Helper::toElapsedSeconds(getRemainingTime()));
    label->setAnchor({1, 0.5f});
    label->setPosition(
        sxlib::getRelativePos(layer, label, DockingAxis::HCenter | DockingAxis::Top, TIME_OFFSET));
}

void PlayScene::setButtonSwap(bool swapped)
{
    getMarkedNode(HUD_REVERSE)->setPosition(swapped ? rotateButtonPos : reverseButtonPos);
    getMarkedNode(HUD_ROTATE)->setPosition(swapped ? reverseButtonPos : rotateButtonPos);
}

void PlayScene::playAnimationButton(bool show, Pace pace)
{
    const auto slide = [&](HudId id, QuadDirection side) {
        Node* button = getMarkedNode(id);
        // The board runs while they come back, so they must answer at once. The menus' slides keep
        // the input away where that is wanted.
        Helper::playAnimation({.scene = this,
                               .node = button,
                               .type = show ? ANI_SHOW_INTERFACE : ANI_HIDE_INTERFACE,
                               .duration = durationAt(pace, SLIDE_MS),
                               .size = engine::visibleSize(),
                               .length = button->getSize().height,
                               .direction = static_cast<int>(side),
                               .holdsInput = false});
    };
    slide(HUD_PAUSE, QuadDirection::Up);
    slide(HUD_REVERSE, QuadDirection::Down);
    slide(HUD_ROTATE, QuadDirection::Down);
}

void PlayScene::handleTouchReverse()
{
    cueTutorial(TutorialCue::Reverse);
    board.reversePlayer();
    setFocusedBridgeEffect(board.getFocusedBridge());
    playSound("snd_reverse.mp3");
}

void PlayScene::handleTouchRotate()
{
    cueTutorial(TutorialCue::Rotate);
    board.rotateBridge();
    playSound("snd_rotate.mp3");
}

void PlayScene::onPauseTap()
{
    // The finger may have been down since before the level ended.
    if (isTutorial() || !isRunning())
        return;
    playSound(SLIDE_SOUND);
    pause(Pace::Animated);
}

void PlayScene::pause(Pace pace)
{
    board.setEnabled(false);
    playAnimationButton(false, pace);
    showPauseDialog(pace);
}

void PlayScene::onKeyReleased(engine::KeyCode key)
{
    if (key == engine::KeyCode::Back && !runBackHandler())
        onPauseTap();
}

void PlayScene::holdPause()
{
    playAnimationButton(false, Pace::AtOnce);
    pauseMenu->showWhole();
}

void PlayScene::onInactivated()
{
    holdLevel();
}

void PlayScene::onFocusLost()
{
    holdLevel();
}

void PlayScene::holdLevel()
{
    // In the background no frame runs that could stop it, or finish a slide. A window that has only
    // lost the focus runs on, but the player has turned away: either way the window may still be seen
    // as the player left it, and shows the paused level whole at once. A menu that is sliding away to
    // resume comes back.
    stopLevelClock();
    if (isTutorial())
        return;
    if (pauseMenu)
        holdPause();
    else if (isRunning())
        pause(Pace::AtOnce);
}

void PlayScene::initLoadingScreen()
{
    board.setEnabled(false);
}
