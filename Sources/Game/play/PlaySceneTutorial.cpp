// The script of the three tutorial maps. On each, the player first only watches. At a goal on its
// way the board halts, until the button that the map teaches has been pressed.

#include "Game/play/PlayScene.h"

#include "BuildSettings.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Motion.h"
#include "Game/framework/Plugin.h"
#include "Game/framework/Popup.h"
#include "Game/framework/Scenes.h"
#include "engine/app/Director.h"
#include "plib/Format.h"

#include <map>

using engine::Node;
using engine::Vec2;
using namespace motion;
namespace act = engine::act;

namespace {

// The values are level indices, and they also index GOALS and SCRIPTS. Keep the order the same in
// all three.
enum TutorialMap : int { MAP_REVERSE, MAP_ROTATE, MAP_BOTH, MAP_COUNT };

/// The middle of the path on which each map halts.
constexpr std::array<PlayBoard::Point, MAP_COUNT> GOALS{{{5, 4.5f}, {6.5f, 4}, {8.5f, 6}}};

constexpr int BLOCK_STRIP_KEY = 1230000;
constexpr float BLOCK_STRIP_HEIGHT = 200;

// Lets handleTutorialEvent find the arrow inside a hint and stop it.
constexpr int HINT_ARROW_TAG = 1310000;
constexpr long long GREETING_FADE_MS = 1500;
constexpr long long MESSAGE_FADE_MS = 3000;

// As an anchor this makes x the left edge of a text, so headings and descriptions of different
// lengths line up.
constexpr Vec2 LEFT_EDGE{0, 0.5f};

Node* createLettering(const char* textId, float scale)
{
    Node* text = Helper::createFromImageFontByLocalizedText(FONT_TUTORIAL, textId);
    text->setScale(scale);
    return text;
}

/// A numbered heading over a few lines of text, at heights that count from the screen's middle.
void addTip(Node* layer, int number, float x, float headingY, float textY)
{
    Node* heading =
        Helper::createFromImageFont(FONT_TUTORIAL, plib::make_str(Helper::getLocalizedText("tip_n"), number));
    heading->setScale(0.6f);
    addAtCenter(layer, heading, {x, headingY})->setAnchor(LEFT_EDGE);

    // The text's key is built from the number: 3 gives "tip3_desc".
    const char* text = Helper::getLocalizedText(plib::make_str("tip%0_desc", number).c_str());
    addAtCenter(layer, sxlib::createTextLabel(text, 20, engine::WHITE), {x, textY})->setAnchor(LEFT_EDGE);
}

} // namespace

void PlayScene::initTutorial()
{
    if (!isTutorial())
        return;

    Node* layer = getLayer(LAYER_INTERFACE);
    addAtCenter(layer, createLettering("eat_cubic", 0.8f), {0, 250});
    // Both hints are made in advance and marked with their ids, but stay hidden until
    // waitForButton shows the one that is due.
    for (const HudId hint : {HUD_REVERSE_HINT, HUD_ROTATE_HINT})
        addHint(hint)->setVisible(false);
    getMarkedNode(HUD_PAUSE)->setVisible(false);
    layer->findChild(HUD_STAR_SLOTS)->setVisible(false);

    if (levelIndex == MAP_REVERSE)
        initTutorial0(layer);
    else if (levelIndex == MAP_ROTATE)
        initTutorial1(layer);
    else if (levelIndex == MAP_BOTH)
        initTutorial2(layer);
}

void PlayScene::initTutorial0(Node* layer)
{
    // The route to a bridge would mean nothing yet.
    board.onBridgeRouteChanged = nullptr;
    getMarkedNode(HUD_ROTATE)->setVisible(false);
    // The button stays dead until waitForButton enables it, so the player cannot act before the
    // goal.
    setButtonTouchable(HUD_REVERSE, false);

    addTip(layer, 1, 300, 84, 34);
    addTip(layer, 2, 300, -30, -80);
    // This overload sets no fade, so the greeting stays until handleTutorialBegin finds it by its
    // tag.
    showTutorialEventMessage(Helper::getLocalizedText("your_character"),
                             layer->getSize().center() + Vec2(100, 60));
}

void PlayScene::initTutorial1(Node* layer)
{
    setButtonTouchable(HUD_ROTATE, false);
    setButtonTouchable(HUD_REVERSE, false);

    addTip(layer, 3, 320, 130, -120);
    Node* picture = addSpriteAtCenter(layer, "tut_desc0.png", {300, 10});
    picture->setScale(0.5f);
    picture->setAnchor(LEFT_EDGE);
}

void PlayScene::initTutorial2(Node* layer)
{
    setButtonTouchable(HUD_ROTATE, false);
    setButtonTouchable(HUD_REVERSE, false);

    addTip(layer, 4, 300, 20, -50);
    // The stars' lifetimes on this map have to be 4, 8 and 12 once cut to whole numbers. Any other
    // value makes the lookup below throw, so the map's data and this table must change together.
    const std::map<int, const char*> orderByLifetime{{4, "1ST"}, {8, "2ND"}, {12, "3RD"}};
    for (const ItemObject& item : board.getItems()) {
        Node* star = itemNodes.at(item.id);
        const char* order = orderByLifetime.at(static_cast<int>(item.lifetime));
        addAt(star, sxlib::createTextLabel(order, 32, engine::WHITE), {star->getSize().width / 2, 120});
    }
}

/// A line of text with an arrow that bounces towards one of the two buttons.
Node* PlayScene::addHint(HudId id)
{
    const bool atLeft = id == HUD_REVERSE_HINT;
    // Mirrors all the offsets for the right side. In a layer 1000 wide the left hint stands at 280
    // and the right one at 720.
    const float inwards = atLeft ? 1 : -1;
    Node* layer = getLayer(LAYER_INTERFACE);
    Node* hint = addAt(layer, Node::create(), {(atLeft ? 0 : layer->getSize().width) + 280 * inwards, 110});
    addMarkedNode(id, hint);

    addAt(hint, createLettering(atLeft ? "reverse_desc" : "rotate_desc", 0.5f), {70 * inwards, 0})
        ->setAnchor({atLeft ? 0.f : 1.f, 0.5f});
    Node* arrow = addSprite(hint, "tut_arrow0.png");
    arrow->setTag(HINT_ARROW_TAG);
    arrow->setRotation(atLeft ? 180 : 0);
    const Vec2 bounce{12 * inwards, 0};
    // The two moves cancel out, so the arrow does not drift however long the loop runs. It goes
    // towards the screen's edge first.
    arrow->runAction(loop({act::moveBy(0.25f, -bounce), act::moveBy(0.25f, bounce)}));
    return hint;
}

void PlayScene::setButtonTouchable(HudId button, bool touchable)
{
    // The cast is not checked: the id must belong to a node that really is interactive.
    static_cast<InteractiveNode*>(getMarkedNode(button))->setTouchable(touchable);
}

void PlayScene::handleTutorialBegin()
{
    showTutorialBlockDialog();
    // Only the first map puts up a greeting, so only there is a panel to fade.
    if (levelIndex == MAP_REVERSE)
        fadeOutTutorialMessage(getLayer(LAYER_INTERFACE)->findChild(HUD_TUTORIAL_MESSAGE), GREETING_FADE_MS);
}

void PlayScene::updateTutorialEvent()
{
    // The strip shows from the start tap to the goal, so the set-up's own step never counts.
    const bool watching = getMarkedNode(BLOCK_STRIP_KEY) != nullptr;
    // The bound is tested before `at`, which would throw for a later level. The goals are whole or
    // half numbers, which floats hold exactly, so comparing for equality works. Once step 1 has
    // removed the strip, the goal is not cued again.
    if (watching && levelIndex < MAP_COUNT && board.getPlayer().segment->origin() == GOALS.at(levelIndex))
        cueTutorial(TutorialCue::Goal);
}

// Moves the script on only if the cue is the one it waits for; early, repeated or foreign cues are
// ignored. On the last map, Goal, Reverse and Rotate lead to steps 1, 2 and 3, and after that
// nothing matches.
void PlayScene::cueTutorial(TutorialCue cue)
{
    using enum TutorialCue;
    static const std::array<std::vector<TutorialCue>, MAP_COUNT> SCRIPTS{
        {{Goal, Reverse}, {Goal, Rotate}, {Goal, Reverse, Rotate}}};

    if (!isTutorial() || levelIndex >= MAP_COUNT)
        return;
    const auto& script = SCRIPTS.at(levelIndex);
    // The step is raised before the handler runs, so the handler counts from 1 and a cue raised
    // inside it would already meet the next entry.
    if (tutorialStep < std::ssize(script) && script[tutorialStep] == cue)
        handleTutorialEvent(++tutorialStep);
}

void PlayScene::handleTutorialEvent(int step)
{
    // Every script opens with the goal, so step 1 always means that the watching is over and the
    // first button is due.
    if (step == 1) {
        hideTutorialBlockDialog();
        return levelIndex == MAP_ROTATE ? waitForButton(HUD_ROTATE, HUD_ROTATE_HINT)
                                        : waitForButton(HUD_REVERSE, HUD_REVERSE_HINT);
    }

    // Every later step answers a press of the awaited button, so the board that waitForButton
    // halted goes on.
    board.setEnabled(true);
    const Vec2 middle = engine::visibleSize().center();
    const auto praise = [this](const char* textId, Vec2 position) {
        showTutorialEventMessage(Helper::getLocalizedText(textId), position, MESSAGE_FADE_MS);
    };

    if (levelIndex == MAP_REVERSE) {
        praise("tutevent1", {450, middle.y + 50});
        // The hint stays as a reminder, but no longer calls for attention.
        Node* arrow = getMarkedNode(HUD_REVERSE_HINT)->findChild(HINT_ARROW_TAG);
        // Stopping can catch the arrow in mid-bounce, so it is put back to its starting place.
        arrow->stopAllActions();
        arrow->setPosition({});
    } else if (levelIndex == MAP_ROTATE) {
        setButtonTouchable(HUD_REVERSE, true);
        praise("tutevent2", middle + Vec2(50, 50));
    } else if (step == 2) {
        setButtonTouchable(HUD_REVERSE, false);
        // The second wait goes through a timer instead of starting inside the cue for the first
        // button. It halts the board again, which was set going above.
        after(this, 0, [this] { showRotateHint(); });
    } else {
        setButtonTouchable(HUD_REVERSE, true);
        getMarkedNode(HUD_ROTATE_HINT)->setVisible(false);
        praise("tutevent3", {500, middle.y + 100});
    }
}

void PlayScene::waitForButton(HudId button, HudId hint)
{
    // Nothing here ends the halt; that is left to the next step in handleTutorialEvent, reached
    // when the button's cue arrives.
    board.setEnabled(false);
    setButtonTouchable(button, true);
    getMarkedNode(hint)->setVisible(true);
}

void PlayScene::showRotateHint()
{
    getMarkedNode(HUD_REVERSE_HINT)->setVisible(false);
    waitForButton(HUD_ROTATE, HUD_ROTATE_HINT);
}

/// A text with an arrow whose tip is at `position`.
Node* PlayScene::showTutorialEventMessage(const char* text, Vec2 position)
{
    Node* panel = addAt(getLayer(LAYER_INTERFACE), Node::create(), position);
    // The tag is how handleTutorialBegin gets hold of the greeting later.
    panel->setTag(HUD_TUTORIAL_MESSAGE);

    Node* label = addAt(panel, sxlib::createTextLabel(text, 24, engine::WHITE), {-70, 0});
    Node* arrow = addSprite(panel, "tut_arrow1.png");
    arrow->setScale(0.7f);
    // With the lower right corner as anchor, the arrow's tip falls on the panel's position, and
    // the text ends 70 to the left of it.
    for (Node* part : {label, arrow})
        part->setAnchor({1, 0});
    return panel;
}

void PlayScene::showTutorialEventMessage(const char* text, Vec2 position, long long ms)
{
    fadeOutTutorialMessage(showTutorialEventMessage(text, position), ms);
}

void PlayScene::fadeOutTutorialMessage(Node* panel, long long ms)
{
    const float seconds = static_cast<float>(ms) / 1000;
    // The panel itself shows nothing, so its parts fade and rise one by one, and the panel is
    // removed after the same time.
    for (Node* part : panel->getChildren())
        part->runAction(act::together({act::moveBy(seconds, {0, 30}), act::fadeOut(seconds)}));
    panel->runAction(removeAfter(seconds));
}

void PlayScene::showTutorialBlockDialog()
{
    Node* layer = getLayer(LAYER_DIALOG);
    Node* strip =
        sxlib::createRectangle({layer->getSize().width, BLOCK_STRIP_HEIGHT}, engine::BLACK, HALF_OPAQUE);
    addDocked(layer, strip, sxlib::DockingAxis::Left | sxlib::DockingAxis::Bottom);
    addAtCenter(strip, createLettering("wait_a_second", 1));
    // The mark doubles as a flag: updateTutorialEvent looks for the goal only while this node is
    // found.
    addMarkedNode(BLOCK_STRIP_KEY, strip);
}

void PlayScene::hideTutorialBlockDialog()
{
    // Does nothing if there is no strip. The mark goes together with the node, so that no later
    // lookup returns a strip that has been removed.
    if (Node* strip = getMarkedNode(BLOCK_STRIP_KEY)) {
        removeMarkedNode(BLOCK_STRIP_KEY);
        strip->removeFromParent();
    }
}

void PlayScene::showTutorialClearDialog()
{
    // The first two maps show no dialog but lead straight on: from index 0, the play scene is
    // created again with 1 stored. The old index is erased before the new one is put in.
    if (levelIndex != MAP_BOTH) {
        SharedData::instance()->erase(SharedData::INDEX);
        SharedData::instance()->insert(SharedData::INDEX, levelIndex + 1);
        return fadeTo(scenes::createPlayScene);
    }

    playSound("snd_clear.mp3");
    // A second dimming, for the tips would compete with the dialog.
    getLayer(LAYER_DIALOG)->addChild(Helper::createScreenCover(HALF_OPAQUE));
    // All the slots get their star. The remaining time of 0 is never shown, because this kind
    // skips the score.
    showClearDialog(STAR_SLOT_COUNT, CLEAR_TUTORIAL, 0, {});

    LocalData::instance()->setAchievementFlag(ACHIEVEMENT_TUTORIAL);
    // The flag is written out before the achievement is reported to the platform.
    LocalData::instance()->save();
    plugin::helper::registerAchievement(settings::ACHIEVEMENT_IDS.at(ACHIEVEMENT_TUTORIAL));
}
