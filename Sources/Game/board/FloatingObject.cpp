/*
 * Moves a pulled object towards a target that may itself move, and ends the flight by making the
 * remaining time negative.
 */
#include "Game/board/FloatingObject.h"

#include "plib/Numeric.h"

namespace {

// Cells per second.
constexpr float LAUNCH_SPEED = 2;
constexpr float FINAL_SPEED = 25;

constexpr float ARRIVAL_DISTANCE = 0.45f;

} // namespace

void FloatingObject::update(float dt, const plib::Point<float>& target)
{
    if (hasArrived())
        return;

    remaining -= dt;
    const float speed = plib::intpold(LAUNCH_SPEED, FINAL_SPEED, 1 - remaining / duration);
    const plib::Point<float> way = target - position;
    // At the target itself the distance is 0 and cannot be divided by.
    if (const float distance = way.size(); distance > 0)
        position = position + way * (speed * dt / distance);
    if (position.nearby(target, ARRIVAL_DISTANCE))
        remaining = -1;
}
