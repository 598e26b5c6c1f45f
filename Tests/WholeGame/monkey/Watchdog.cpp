#include "WholeGame/monkey/Watchdog.h"

#include "Game/menus/CreditScene.h"
#include "Game/menus/PlanetPanel.h"
#include "Game/play/PlayScene.h"
#include "WholeGame/monkey/Controls.h"
#include "support/WholeGame.h"

#include <algorithm>
#include <stdexcept>

namespace test {
namespace {

/// The longest honest waits are the watching in the tutorial, and the roll of the credits.
constexpr long long PATIENCE_MS = 10'000;
constexpr long long CREDITS_PATIENCE_MS = 45'000;
/// A stall counts no more than the game's own steps make of it.
constexpr long long LONGEST_FRAME_MS = 50;

void require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

/// A level that neither runs nor shows a dialog is frozen, however touchable its buttons are. Only the
/// tutorial halts for one of them.
bool isFrozenLevel()
{
    const PlayScene* level = WholeGame::scene<PlayScene>();
    return level && !level->isTutorial() && !level->isRunning() && level->getModalCount() == 0;
}

bool takesInput()
{
    const auto isReached = [](const InteractiveNode* control) {
        return BaseScene::getCurrentScene()->findSurfaceNode(middleOf(*control),
                                                             [](int, InteractiveNode*) {});
    };
    return !isFrozenLevel() && std::ranges::any_of(liveControls(), isReached);
}

bool looksPressed(const InteractiveNode* control)
{
    const auto* button = dynamic_cast<const sxlib::Button*>(control);
    return button && button->isPressed();
}

void checkLevel()
{
    if (const PlayScene* level = WholeGame::scene<PlayScene>())
        require(!level->isRunning() || level->getModalCount() == 0, "The level runs under a dialog.");
}

} // namespace

void Watchdog::check(long long frameMilliseconds, bool touching)
{
    if (engine::director().isPaused())
        return;

    checkInputComesBack(frameMilliseconds);
    require(touching || std::ranges::none_of(liveControls(), looksPressed),
            "A button looks pressed without a finger.");
    checkLevelChoice(touching);
    checkLevel();
}

void Watchdog::checkInputComesBack(long long frameMilliseconds)
{
    millisecondsWithoutInput += std::min(frameMilliseconds, LONGEST_FRAME_MS);
    if (takesInput())
        millisecondsWithoutInput = 0;
    const bool rolling = WholeGame::scene<CreditScene>() != nullptr;
    require(millisecondsWithoutInput < (rolling ? CREDITS_PATIENCE_MS : PATIENCE_MS),
            "Input does not come back.");
}

void Watchdog::checkLevelChoice(bool touching)
{
    const LevelScene* choice = WholeGame::scene<LevelScene>();
    if (!choice)
        return lastCarousel.reset();
    const Carousel now{choice->getCurrentPlanet(), choice->getCarousel()->getPivotPos().x};
    const Carousel before = std::exchange(lastCarousel, now).value_or(now);

    require(!choice->getGrid() || now.planet == before.planet, "The carousel has turned under an open grid.");
    const bool resting = !touching && now.offset == before.offset;
    require(!resting || std::fmod(now.offset, planet_panel::SIZE.width) == 0,
            "The carousel rests between two planets.");
}

} // namespace test
