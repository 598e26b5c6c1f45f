#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to 60 frames a second. Frames are due on a fixed beat, so the time spent waiting for
/// vertical sync, or oversleeping, does not add up; after a stall the beat starts afresh.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration PERIOD = Clock::duration(std::chrono::seconds(1)) / 60;

    /// Notes that a frame begins, and gives its frame time in seconds.
    float beginFrame(Clock::time_point now);
    Clock::time_point getNextFrameDue() const { return nextDue; }
    /// Makes the next frame a first one, whose time is one period.
    void restart() { running = false; }

private:
    bool running = false;
    Clock::time_point lastFrame;
    Clock::time_point nextDue;
};

} // namespace engine
