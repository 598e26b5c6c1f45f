/*
 * Asks the test player for one decision per call and turns it into a tap on the scene's reverse or
 * rotate button.
 */
#include "support/Pilot.h"

#include "Game/play/PlayScene.h"
#include "support/Finger.h"

namespace test {

Pilot::Pilot(const PlayScene& scene, unsigned attempt) : scene(scene), player(scene.getBoard(), attempt) {}

void Pilot::steer()
{
    const Press press = player.play(scene.getBoard());
    if (press != Press::Nothing)
        tap(*scene.getMarkedNode(press == Press::Reverse ? HUD_REVERSE : HUD_ROTATE));
}

} // namespace test
