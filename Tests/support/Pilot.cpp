#include "support/Pilot.h"

#include "Game/play/PlayScene.h"

namespace test {

Pilot::Pilot(const PlayScene& scene, unsigned attempt) : scene(scene), player(scene.getBoard(), attempt) {}

void Pilot::steer()
{
    const Press press = player.play(scene.getBoard());
    if (press == Press::Nothing)
        return;
    const engine::Node& button = *scene.getMarkedNode(press == Press::Reverse ? HUD_REVERSE : HUD_ROTATE);
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
        engine::input().dispatchTouch(phase, {0, button.toWorld(button.getSize().center())});
}

} // namespace test
