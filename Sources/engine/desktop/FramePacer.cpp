/*
 * Works out frame times and due times from the caller's clock readings alone; waiting until the
 * due time is left to the caller.
 */
#include "engine/desktop/FramePacer.h"

namespace engine {

float FramePacer::beginFrame(Clock::time_point now)
{
    const Clock::duration frameTime = running ? now - lastFrame : PERIOD;
    // A frame up to one PERIOD late keeps the old beat, so the next wait is shorter and catches
    // up.
    if (!running || now > nextDue + PERIOD)
        nextDue = now;
    nextDue += PERIOD;
    lastFrame = now;
    running = true;
    return std::chrono::duration<float>(frameTime).count();
}

} // namespace engine
