/*
 * Drives the real application from launch to a running level through taps, drags and the back key.
 * Each way through the menus is built from single steps, and every wait ends in `awaitScene`,
 * which lets pending file work finish and then runs frames until the wanted scene takes input.
 * Checks go through `require`, so a step that leads nowhere throws at once instead of misleading
 * the steps after it.
 */
#include "support/WholeGame.h"

#include "Game/menus/LevelGrid.h"
#include "Game/menus/PlanetPanel.h"
#include "Game/play/PlayScene.h"

#include <stdexcept>

namespace test {
namespace {

void require(bool condition, const std::string& failure)
{
    if (condition)
        return;
    const BaseScene* current = BaseScene::getCurrentScene();
    // Dereferencing inside `typeid` yields the scene's actual class, not `BaseScene`.
    throw std::runtime_error(failure + " The scene is: " + (current ? typeid(*current).name() : "none"));
}

bool takesInput(const BaseScene* scene)
{
    return scene && scene->isInRunningScene() && !scene->isNavigating() && scene->getAnimationStack() == 0;
}

} // namespace

WholeGame::WholeGame(const std::string& records, const EngineOptions& options) : GameHarness(options)
{
    // The records must be on disk before the launch below.
    if (!records.empty())
        writeFile(writableFolder() + "LocalData.xml", records);
    require(launch(application), "The application refused to launch.");
}

void WholeGame::settle()
{
    await<BaseScene>();
}

void WholeGame::awaitScene(const std::function<bool()>& isWanted, const char* name,
                           long long limitMilliseconds)
{
    // Frames take no real time, so they would otherwise outrun the file worker.
    waitForFiles();
    // The current scene is asked for anew at each check, since it may be replaced while frames
    // run.
    const auto arrived = [&] { return isWanted() && takesInput(BaseScene::getCurrentScene()); };
    require(runUntil(arrived, limitMilliseconds), std::string("No ") + name + " came to rest.");
}

InteractiveNode& WholeGame::control(int key)
{
    InteractiveNode* node = BaseScene::getCurrentScene()->getSurfaceNode(key);
    require(node, "The top surface has no control " + std::to_string(key) + ".");
    return *node;
}

void WholeGame::useControl(int key)
{
    tap(control(key));
    settle();
}

void WholeGame::useButton(int key)
{
    tapButton(key);
    settle();
}

void WholeGame::goBack()
{
    pressBack();
    settle();
}

void WholeGame::turnToPlanet(int planet)
{
    const LevelScene& choice = await<LevelScene>();
    const engine::Vec2 middle = engine::visibleSize().center();
    const float width = planet_panel::SIZE.width;

    // One planet per drag, checked each time: from 1 to 3 takes two drags to the left, each as
    // wide as a panel.
    while (choice.getCurrentPlanet() != planet) {
        const int next = choice.getCurrentPlanet() + (planet > choice.getCurrentPlanet() ? 1 : -1);
        const engine::Vec2 end = middle + engine::Vec2(next > choice.getCurrentPlanet() ? -width : width, 0);
        touchDown(middle);
        touchMove(end);
        touchUp(end);
        step();
        require(choice.getCurrentPlanet() == next,
                "The carousel does not turn to planet " + std::to_string(next) + ".");
    }
}

void WholeGame::tapPlanet()
{
    useControl(LevelScene::CAROUSEL);
}

void WholeGame::tapLevel(int level)
{
    const Panel* grid = await<LevelScene>().getGrid();
    require(grid, "No grid is shown.");
    tap(*grid->getInteractiveNode(level_grid::CELL + level));
    settle();
}

void WholeGame::closeDialogs()
{
    // Exactly one back press per dialog, because one more would act on the scene itself and leave
    // the grid or the carousel.
    for (int open = await<MenuScene>().getModalCount(); open > 0; --open)
        goBack();
}

MainScene& WholeGame::goToLobby()
{
    closeDialogs();
    // From a grid this takes two steps back, first to the carousel and then to the lobby.
    if (scene<LevelScene>()) {
        goToPlanets();
        goBack();
    }
    return await<MainScene>();
}

LevelScene& WholeGame::reachLevelChoice()
{
    closeDialogs();
    if (scene<MainScene>()) {
        useControl(MainScene::BUTTON_PLAY);
        // Dialogs may also be open on arrival, and would cover the carousel.
        closeDialogs();
    }
    return await<LevelScene>();
}

LevelScene& WholeGame::goToPlanets()
{
    LevelScene& choice = reachLevelChoice();
    if (choice.isZoomedIn())
        goBack();
    return choice;
}

LevelScene& WholeGame::goToGrid(int planet)
{
    LevelScene& choice = reachLevelChoice();
    // Planets can only be turned on the carousel, so a wrong grid is left first.
    if (!choice.isZoomedIn() || choice.getCurrentPlanet() != planet) {
        goToPlanets();
        turnToPlanet(planet);
        tapPlanet();
    }
    require(choice.isZoomedIn(), "Planet " + std::to_string(planet) + " does not open.");
    return choice;
}

PlayScene& WholeGame::enterLevel(int planet, int level)
{
    const LevelScene& choice = goToGrid(planet);
    tapLevel(level);
    // `goToGrid` has closed all dialogs, so the one counted here is the level's own.
    require(choice.getModalCount() == 1, "Level " + std::to_string(level) + " does not open.");
    tapButton(POPUP_KEY_CONFIRM);
    return await<PlayScene>();
}

} // namespace test
