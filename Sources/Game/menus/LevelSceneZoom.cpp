#include "Game/menus/LevelScene.h"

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
    zoomedIn = true;
    pushAnimationStack();
    getMarkedNode(PAGE_INDICATOR)->setVisible(false);
    grid->setScale(0);

    const auto step = [this](Node* growing, float t) {
        const float zoom = intpolu(0, 1, t);
        growing->setScale(zoom);
        posePlanets(zoom, 1 - zoom);
    };
    runDependentTask(grid, ZOOM_MS, step, [this, step](Node* grown) {
        // After a slow frame the last step may lie far from the end.
        step(grown, 1);
        showCarousel(false);
        popAnimationStack();
    });
}

void LevelScene::playAnimationPivotZoomOut()
{
    removeSurfaceNode(GRID);
    pushAnimationStack();
    showCarousel(true);

    const auto step = [this](Node* shrinking, float t) {
        const float zoom = intpold(1, 0, t);
        shrinking->setScale(zoom);
        posePlanets(zoom, intpolu(0, 1, t));
    };
    runDependentTask(std::exchange(grid, nullptr), ZOOM_MS, step, [this, step](Node* gone) {
        step(gone, 1);
        gone->removeFromParent();
        zoomedIn = false;
        popAnimationStack();
    });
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
            sxlib::setOpacityRecursively(handle, static_cast<std::uint8_t>(intpol(engine::OPAQUE, 0, zoom)));
        } else {
            handle->setScale(getBaseScale(handle) * ASIDE_SHARE * presence);
        }
    }
}

void LevelScene::showCarousel(bool shown)
{
    carousel->setVisible(shown);
    getMarkedNode(PAGE_INDICATOR)->setVisible(shown);
}
