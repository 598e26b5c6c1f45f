/*
 * Plays a queue of steps inside the frame loop. Each step is a function that tells whether it is
 * done; onFrame times the frame just past, runs steps until one is not done, and posts itself
 * again. Once the queue is empty it quits the game.
 */
#include "Tour.h"

#include "engine/app/Director.h"
#include "engine/app/MainThread.h"

#include <stdexcept>
#include <utility>

namespace bench {
namespace {

constexpr double STEP_LIMIT_MS = 180'000;

double lap(double& last, double now)
{
    // With last at 100 and now at 116, this returns 16 and leaves last at 116.
    return now - std::exchange(last, now);
}

} // namespace

void Tour::then(std::function<void()> action)
{
    waitUntil([action = std::move(action)] {
        action();
        return true;
    });
}

void Tour::waitUntil(std::function<bool()> done)
{
    steps.push_back(std::move(done));
}

void Tour::wait(double seconds)
{
    waitUntil([this, seconds] { return wallTime() - stepStart >= seconds * 1000; });
}

void Tour::beginLeg(std::string name)
{
    then([this, name = std::move(name)] {
        counting = !name.empty();
        if (counting)
            legs.push_back({name});
    });
}

void Tour::start()
{
    stepStart = wallTime();
    engine::runOnMainThread([this] { onFrame(); });
}

void Tour::onFrame()
{
    timeFrame();
    // Steps that finish at once share a frame, and the step after each gets a fresh stepStart.
    for (; !steps.empty() && steps.front()(); stepStart = wallTime())
        steps.pop_front();

    if (steps.empty())
        return engine::director().quit();
    if (wallTime() - stepStart > STEP_LIMIT_MS)
        throw std::runtime_error("The tour is stuck after: " + (legs.empty() ? "launch" : legs.back().name));
    engine::runOnMainThread([this] { onFrame(); });
}

void Tour::timeFrame()
{
    // The laps are taken even when nothing counts, so a leg's first sample does not span the
    // uncounted time before it.
    const double wall = lap(lastWallTime, wallTime());
    const double cpu = lap(lastCpuTime, processCpuTime());
    const double mainCpu = lap(lastMainCpuTime, threadCpuTime());
    if (!counting)
        return;
    legs.back().wallMs.add(wall);
    legs.back().cpuMs.add(cpu);
    legs.back().mainCpuMs.add(mainCpu);
}

} // namespace bench
