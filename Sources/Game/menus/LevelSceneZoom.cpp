/*
 * Zooms from the carousel into a planet's grid and back. In both directions a single task on the
 * grid node scales the grid and has posePlanets set the planets to match. The animation stack is
 * raised at the start and lowered at the end, so the two calls must stay paired.
 */
#include "Game/menus/LevelScene.h"

#include "Game/framework/Motion.h"
#include "Game/menus/PlanetPanel.h"
#include "LibSxkit/LibSxkit.h"
#include "plib/Numeric.h"

#include <utility>

using plib::intpol;
using plib::intpold;
using plib::intpolu;

namespace {

constexpr long long ZOOM_MS = 300;
/// The scales of the current planet's handle at the two ends of the zoom.
constexpr float FAR_SCALE = 2;
constexpr float NEAR_SCALE = 8;

} // namespace

void LevelScene::playAnimationPivotZoomIn()
{
    // The grid must have been built by now, since it is scaled here and carries the task.
    zoomedIn = true;
    pushAnimationStack();
    getMarkedNode(PAGE_INDICATOR)->setVisible(false);
    grid->setScale(0);

    // One task moves both the grid and the planets, so that input never finds one ahead of the other.
    const auto step = [this](Node* growing, float t) {
        stepGridZoomIn(growing, t);
        stepPivotZoomIn(t);
    };
    runDependentTask(grid, ZOOM_MS, step, [this](Node* grown) {
        onGridZoomInEnd(grown);
        onPivotZoomInEnd();
    });
}

void LevelScene::stepGridZoomIn(Node* growing, float t)
{
    growing->setScale(intpolu(0, 1, t));
}

void LevelScene::stepPivotZoomIn(float t)
{
    posePlanets(intpolu(0, 1, t), intpolu(1, 0, t));
}

void LevelScene::onGridZoomInEnd(Node* grown)
{
    // After a slow frame the last step may lie far from the end.
    stepGridZoomIn(grown, 1);
    popAnimationStack();
}

void LevelScene::onPivotZoomInEnd()
{
    // The final pose comes before the hiding: the current planet is then transparent and the
    // others have no size, so nothing visible jumps.
    stepPivotZoomIn(1);
    showCarousel(false);
}

void LevelScene::playAnimationPivotZoomOut()
{
    // The key is given up at once, but the node stays in the scene until onGridZoomOutEnd removes
    // it.
    removeSurfaceNode(GRID);
    pushAnimationStack();
    // The zoom in ended by hiding the carousel, so it has to be shown again before the planets can
    // be seen to return.
    showCarousel(true);

    const auto step = [this](Node* shrinking, float t) {
        stepGridZoomOut(shrinking, t);
        stepPivotZoomOut(t);
    };
    // The member becomes null as the zoom starts, so getGrid no longer reports a grid that is
    // leaving. The steps get the node as their argument instead.
    runDependentTask(std::exchange(grid, nullptr), ZOOM_MS, step, [this](Node* gone) {
        onGridZoomOutEnd(gone);
        onPivotZoomOutEnd();
    });
}

void LevelScene::stepGridZoomOut(Node* shrinking, float t)
{
    shrinking->setScale(intpold(1, 0, t));
}

void LevelScene::stepPivotZoomOut(float t)
{
    posePlanets(intpold(1, 0, t), intpolu(0, 1, t));
}

void LevelScene::onGridZoomOutEnd(Node* gone)
{
    gone->removeFromParent();
    popAnimationStack();
}

void LevelScene::onPivotZoomOutEnd()
{
    stepPivotZoomOut(1);
    // Cleared only when the planets are back in their resting pose.
    zoomedIn = false;
}

void LevelScene::posePlanets(float zoom, float presence)
{
    using namespace planet_panel;

    for (int planet = 0; planet < planetCount; ++planet) {
        const Panel* panel = planetPanels.at(planet);
        panel->getMarkedNode(NAME)->setScale(presence);
        panel->getMarkedNode(TEXT_BOX)->setScale(presence);

        Node* handle = panel->getMarkedNode(HANDLE);
        if (planet == currentPlanet) {
            handle->setScale(intpol(FAR_SCALE, NEAR_SCALE, zoom));
            motion::setOpacity(handle, intpol(engine::OPAQUE, 0, zoom));
        } else {
            // Worked out from the base scale and not from the present one, so repeated steps do
            // not add up. A presence of 1 gives the size of a planet at rest beside the middle.
            handle->setScale(getBaseScale(handle) * ASIDE_SHARE * presence);
        }
    }
}

void LevelScene::showCarousel(bool shown)
{
    carousel->setVisible(shown);
    getMarkedNode(PAGE_INDICATOR)->setVisible(shown);
}
