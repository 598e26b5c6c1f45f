/*
 * Lets the player choose a planet in a carousel and then a level in that planet's grid. The star
 * count, read once in init, decides which planets are shown and unlocked; planetPanels,
 * planetUnlocked and planetTasks hold one entry per planet in the same order. update follows the
 * carousel: it renews currentPlanet, which moves the page indicator, and scales and animates the
 * planets. zoomedIn tells the grid from the carousel; while it is set the planets stand still, and
 * going back leads to the carousel first.
 */
#include "Game/menus/LevelScene.h"

#include "BuildSettings.h"
#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Placement.h"
#include "Game/framework/Plugin.h"
#include "Game/framework/Popup.h"
#include "Game/framework/Scenes.h"
#include "Game/framework/SharedData.h"
#include "Game/menus/LevelGrid.h"
#include "Game/menus/PlanetAnimation.h"
#include "Game/menus/PlanetPanel.h"
#include "plib/Numeric.h"

#include <cmath>

using engine::Node;
using engine::Vec2;
using enum sxlib::DockingAxis;

namespace {

constexpr const char* CHOICE_SOUND = "snd_planet.mp3";

/// Plus the planet: the carousel's interactive children.
constexpr int PLANET_KEY = 1300000;
/// A planet that is nearer to the middle than this share of an item counts as being there.
constexpr float CENTRED = 0.01f;

constexpr Vec2 GRID_OFFSET{0, 40};
constexpr Vec2 LEADERBOARD_OFFSET{-150, 0};

// The page indicator. Plus the planet, these are the tags of its marks.
constexpr int CURSOR_TAG = 1300000;
constexpr int DOT_TAG = 1310000;
constexpr float INDICATOR_Y = 80;
// Six marks lie evenly about the middle: the last is at -100 + 40 * 5 = 100.
constexpr float FIRST_MARK_X = -100;
constexpr float MARK_SPACING = 40;
constexpr float DOT_SCALE = 0.3f;

constexpr AppConst::PlanetTable<void (*)(Panel*, long long)> PLANET_ANIMATIONS{
    __playAnimationPlanet0, __playAnimationPlanet1, __playAnimationPlanet2,
    __playAnimationPlanet3, __playAnimationPlanet4, __playAnimationPlanet5};

} // namespace

BaseScene* scenes::createLevelScene()
{
    return LevelScene::create();
}

LevelScene* LevelScene::create()
{
    return inline_create(new LevelScene);
}

bool LevelScene::init()
{
    if (!MenuScene::init())
        return false;

    starCount = LocalData::instance()->getStarCount();
    initUI();
    scheduleUpdate();

    if (Helper::checkAchievement(ACHIEVEMENT_PLANET_X_OPENED))
        LocalData::instance()->save();
    askForFeedbackIfDue();
    return true;
}

void LevelScene::initUI()
{
    initBackground(getLayer(LAYER_BACKGROUND));
    initInterface(getLayer(LAYER_INTERFACE));

    // Comes after the interface, because reopenPlanet needs the carousel and planetCount.
    if (const SharedData* parameters = SharedData::instance(); parameters->contains(SharedData::CATEGORY))
        reopenPlanet(parameters->at(SharedData::CATEGORY).cast<int>());
    // Sets the planets' scales, the background and the current planet before the first frame.
    update(0);
}

void LevelScene::initInterface(Node* layer)
{
    // The last planet is left out altogether until it is unlocked, while the others are shown
    // locked.
    const bool lastUnlocked = starCount >= AppConst::PlanetStarCondition().back();
    planetCount = lastUnlocked ? AppConst::PLANET_COUNT : AppConst::PLANET_COUNT - 1;
    initCarousel(layer);

    Panel* counter = Popup::createTopMenu0(starCount);
    counter->setAnchor({0, 0});
    addAt(layer, counter, {0, getVisibleSize().height - counter->getSize().height});
    addSurfaceNode(SURFACE_TOP_MENU, counter);

    initButtons(layer);
    initPageIndicator(layer);
}

std::vector<Panel*> LevelScene::createPlanetList(int count, int stars, std::vector<bool>& unlocked)
{
    std::vector<Panel*> panels;
    for (int planet = 0; planet < count; ++planet) {
        // Appended in step with the panels, so `unlocked` has to be empty at the start.
        unlocked.push_back(stars >= AppConst::PlanetStarCondition().at(planet));
        panels.push_back(planet_panel::create(planet, unlocked.back()));
    }
    return panels;
}

void LevelScene::initCarousel(Node* layer)
{
    planetPanels = createPlanetList(planetCount, starCount, planetUnlocked);
    carousel = sxlib::Pivot::create(getVisibleSize(), planet_panel::SIZE, sxlib::Orientation::Horizontal, 0,
                                    false, std::vector<Node*>(planetPanels.begin(), planetPanels.end()));
    addSurfaceNode(CAROUSEL, addAtCenter(layer, carousel));
    addMarkedNode(CAROUSEL, carousel);

    for (int planet = 0; planet < planetCount; ++planet) {
        Panel* panel = planetPanels.at(planet);
        static_cast<sxlib::Button*>(panel->getInteractiveNode(planet_panel::BUTTON))->onClick =
            whenAtRest([this, planet] { onTouchPlanetButton(planet); }, nullptr);
        carousel->addInteractiveNode(PLANET_KEY + planet, panel);

        planetTasks.emplace_back([this, planet](long long ms) { runPlanetAnimation(planet, ms); });
        // Puts the planet at the start of its animation. A locked one is not animated, neither
        // here nor in updatePlanets.
        if (isPlanetUnlocked(planet))
            runPlanetAnimation(planet, 0);
    }
}

void LevelScene::initButtons(Node* layer)
{
    const auto add = [&](Control key, const char* icon, void (LevelScene::*action)(), sxlib::DockingAxis side,
                         Vec2 offset = {}) {
        sxlib::Button* button = addDocked(layer, createEdgeButton(icon), side | Bottom, offset);
        button->onClick = whenAtRest([this, action] { (this->*action)(); });
        addSurfaceNode(key, button);
    };
    add(BUTTON_ACHIEVEMENT, "btn_achievement", &LevelScene::onTouchAchievement, Right);
    add(BUTTON_LEADERBOARD, "btn_leaderboard", &LevelScene::onTouchLeaderboard, Right, LEADERBOARD_OFFSET);
    add(BUTTON_BACK, "btn_back", &LevelScene::onTouchBackButton, Left);
}

void LevelScene::initPageIndicator(Node* layer)
{
    Node* indicator = addAt(layer, Node::create(), {getVisibleSize().width / 2, INDICATOR_Y});
    addMarkedNode(PAGE_INDICATOR, indicator);

    for (int planet = 0; planet < planetCount; ++planet) {
        const Vec2 place{FIRST_MARK_X + MARK_SPACING * static_cast<float>(planet), 0};
        addSprite(indicator, "level_indicator_cursor.png", place)->setTag(CURSOR_TAG + planet);
        Node* dot = addSprite(indicator, "level_sate_shadow.png", place);
        dot->setScale(DOT_SCALE);
        dot->setTag(DOT_TAG + planet);
    }

    currentPlanet.subscribe(0, [this, indicator](int planet) { onCurrentPlanetChanged(indicator, planet); });
    // After the marks and the subscription, so that this first value reaches the indicator.
    currentPlanet = 0;
}

void LevelScene::onCurrentPlanetChanged(Node* indicator, int planet) const
{
    // The cursor shows at the current planet alone and the dot everywhere else, so each place has
    // one mark. With planet 2 current, places 0 and 1 have dots.
    Helper::setActiveChild(indicator, CURSOR_TAG, planetCount, {planet});
    Helper::setInactiveChild(indicator, DOT_TAG, planetCount, {planet});
}

void LevelScene::reopenPlanet(int planet)
{
    // A better score may have fewer stars, so a level can cost the player the last planet.
    if (planet >= planetCount)
        return;
    // Goes straight to the state that onTouchPlanetButton reaches through the zoom animation.
    // currentPlanet is left to the next update, which takes it from the carousel.
    onTouchPlanet(planet);
    zoomedIn = true;
    carousel->setPivotIndex(planet);
    showCarousel(false);
}

void LevelScene::update(float /*seconds*/)
{
    // The carousel leads and currentPlanet follows, however the move came about, so the sound is
    // played once for each change.
    if (const int centred = carousel->getPivotIndex(); centred != currentPlanet) {
        currentPlanet = centred;
        playSound(SLIDE_SOUND);
    }

    // updatePlanets is skipped as well, so it does not touch the planets' scales while the grid is
    // open.
    if (zoomedIn) {
        for (plib::RepeatTask& task : planetTasks)
            task.setEnabled(false);
    } else {
        updatePlanets();
    }
    scrollBackground(carousel->getPivotPos().x);
}

void LevelScene::updatePlanets()
{
    // The normalized position runs from 0 at the first planet to -1 at the last. With 5 planets,
    // -0.25 gives -0.25 * -4 = 1, so planet 1 is in the middle.
    const float middle = carousel->getPivotNormalizedPos() * static_cast<float>(1 - planetCount);
    for (int planet = 0; planet < planetCount; ++planet) {
        const float distance = std::abs(middle - static_cast<float>(planet));
        Node* handle = planetPanels.at(planet)->getMarkedNode(planet_panel::HANDLE);
        // Worked out from the base scale each time, not from the current one, or a planet at the
        // side would shrink further with every frame.
        handle->setScale(planet_panel::getBaseScale(handle) *
                         plib::intpolu(1, planet_panel::ASIDE_SHARE, distance));

        plib::RepeatTask& task = planetTasks.at(planet);
        // Only the planet in the middle is animated, and none while the carousel rests or moves
        // between two: at a distance of 0.5 both neighbours are switched off.
        task.setEnabled(isPlanetUnlocked(planet) && distance < CENTRED);
        if (task.isEnabled())
            task.invoke();
    }
}

void LevelScene::runPlanetAnimation(int planet, long long ms)
{
    PLANET_ANIMATIONS.at(planet)(planetPanels.at(planet), ms);
}

void LevelScene::onTouchPlanetButton(int planet)
{
    // A tap that catches the carousel early in a flick has just sent it back to where it came from.
    if (planet != currentPlanet || planet != carousel->getPivotIndex() || zoomedIn)
        return;
    playSound(CHOICE_SOUND);
    onTouchPlanet(planet);
    playAnimationPivotZoomIn();
}

void LevelScene::onTouchPlanet(int planet)
{
    // create calls this once for each level. The inner function is kept by the level's button and
    // runs much later, so it holds planet and level by value.
    grid = level_grid::create(planet, [this, planet](int level) {
        return whenAtRest([this, planet, level] { onTouchLevelButton(planet, level); }, nullptr);
    });
    addSurfaceNode(GRID, addAtCenter(getLayer(LAYER_INTERFACE), grid, GRID_OFFSET));
}

void LevelScene::onTouchLevelButton(int planet, int level)
{
    playSound(CHOICE_SOUND);
    onTouchLevel(planet, level);
}

void LevelScene::onTouchAchievement()
{
    if (LocalData::instance()->getGPGActivated())
        plugin::helper::showAchievement();
    else
        showSocialNotConnected();
}

void LevelScene::onTouchLeaderboard()
{
    if (LocalData::instance()->getGPGActivated())
        plugin::helper::showLeaderboard(settings::LEADERBOARD_IDS.at(currentPlanet));
    else
        showSocialNotConnected();
}

void LevelScene::onKeyReleased(engine::KeyCode key)
{
    if (key != engine::KeyCode::Back)
        return;
    playClick();
    onTouchBack();
}

void LevelScene::onTouchBack()
{
    // Asked first: if it returns true, the press is used up and the scene stays. Otherwise one
    // press closes the grid and the next one leaves for the main scene.
    if (runBackHandler())
        return;
    if (zoomedIn)
        playAnimationPivotZoomOut();
    else
        fadeTo(scenes::createMainScene);
}
