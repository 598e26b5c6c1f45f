#pragma once

#include "Game/menus/MenuScene.h"
#include "LibSxkit/Panel.h"
#include "LibSxkit/Pivot.h"
#include "plib/ObservableProperty.h"
#include "plib/RepeatTask.h"

#include <vector>

class ModalDialog;

/// The level choice: a carousel of planets, each of which opens into the grid of its levels. While the
/// scene parameters name a planet, as they do after a level, it starts on that planet's grid.
class LevelScene : public MenuScene {
public:
    /// The surface keys of its controls. The carousel and the page indicator are marked nodes.
    enum Control : int {
        CAROUSEL = 2100,
        GRID = 2101,
        PAGE_INDICATOR = 2102,
        BUTTON_BACK = 2200,
        BUTTON_LEADERBOARD = 2204,
        BUTTON_ACHIEVEMENT = 2205,
    };

    static LevelScene* create();
    bool init() override;
    void update(float seconds) override;
    void onKeyReleased(engine::KeyCode key) override;

    /// The planet in the middle of the carousel, or on its way there.
    int getCurrentPlanet() const { return currentPlanet; }
    /// The last planet is not even shown until it is unlocked.
    int getPlanetCount() const { return planetCount; }
    bool isPlanetUnlocked(int planet) const { return planetUnlocked.at(planet); }
    const Panel* getPlanetPanel(int planet) const { return planetPanels.at(planet); }
    const sxlib::Pivot* getCarousel() const { return carousel; }
    /// From the start of the zoom into a planet to the end of the zoom out of it.
    bool isZoomedIn() const { return zoomedIn; }
    /// The current planet's `level_grid`; null unless it is shown or on its way in.
    const Panel* getGrid() const { return grid; }

private:
    /// The tags of the background's strips.
    enum Strip : int { SKY = 1100, FAR_STARS, NEAR_STARS };

    LevelScene() = default;

    // The carousel, the grid and the buttons (LevelScene.cpp)

    virtual void initUI();
    void initInterface(engine::Node* layer);
    void initCarousel(engine::Node* layer);
    void initButtons(engine::Node* layer);
    void initPageIndicator(engine::Node* layer);
    static std::vector<Panel*> createPlanetList(int count, int stars, std::vector<bool>& unlocked);
    void onCurrentPlanetChanged(engine::Node* indicator, int planet) const;
    void reopenPlanet(int planet);

    /// Sizes the planets by their distance from the middle, and lets the one that is there move.
    void updatePlanets();
    void runPlanetAnimation(int planet, long long ms);

    void onTouchPlanetButton(int planet);
    /// Builds the planet's grid.
    void onTouchPlanet(int planet);
    void onTouchLevelButton(int planet, int level);
    void onTouchAchievement();
    void onTouchLeaderboard();
    void onTouchBackButton() { onTouchBack(); }
    void onTouchBack();

    // Dialogs (LevelSceneDialogs.cpp)

    enum class Prompt { First, Second };

    void onTouchLevel(int planet, int level);
    void onTouchPlayDialogPlay(ModalDialog* dialog, int planet, int level);
    void startLevel(int planet, int level);
    static void onTouchPlayDialogSkip(ModalDialog* dialog, int planet, int level);
    /// Asks for a rating when the count of clears has reached one of two marks, once for each.
    void askForFeedbackIfDue();
    void showFeedbackDialog(Prompt kind);
    static void onTouchFeedbackOk(ModalDialog* dialog, Prompt kind);
    static void openStorePage();
    void showSocialNotConnected();

    // The background (LevelSceneBackground.cpp)

    void initBackground(engine::Node* layer);
    void scrollBackground(float carouselOffset);
    void startMeteorTimer();
    void onMeteorTimer();
    void playAnimationMeteor();
    static void stepMeteor(engine::Node* meteor, engine::Vec2 start, engine::Vec2 end, float t);
    static void removeMeteor(engine::Node* meteor) { meteor->removeFromParent(); }

    // From the carousel to the grid and back (LevelSceneZoom.cpp)

    void playAnimationPivotZoomIn();
    static void stepGridZoomIn(engine::Node* growing, float t);
    void stepPivotZoomIn(float t);
    void onGridZoomInEnd(engine::Node* grown);
    void onPivotZoomInEnd();

    void playAnimationPivotZoomOut();
    static void stepGridZoomOut(engine::Node* shrinking, float t);
    void stepPivotZoomOut(float t);
    void onGridZoomOutEnd(engine::Node* gone);
    void onPivotZoomOutEnd();

    /// Poses the planets. At a `zoom` of 1 the current one has swollen and faded away, and at a
    /// `presence` of 0 the others and all the labels have shrunk to nothing.
    void posePlanets(float zoom, float presence);
    void showCarousel(bool shown);

    plib::ObservableProperty<int> currentPlanet;
    std::vector<Panel*> planetPanels;
    std::vector<bool> planetUnlocked;
    /// Each planet's idle animation, which goes on where it stopped.
    std::vector<plib::RepeatTask> planetTasks;
    int planetCount = 0;
    int starCount = 0;
    bool zoomedIn = false;
    sxlib::Pivot* carousel = nullptr;
    Panel* grid = nullptr;
};
