#pragma once

#include <optional>

namespace test {

/// Looks at the game after every frame, and throws when something has stuck or has come apart.
class Watchdog {
public:
    void check(long long frameMilliseconds, bool touching);

private:
    void checkInputComesBack(long long frameMilliseconds);
    void checkLevelChoice();

    long long millisecondsWithoutInput = 0;
    int framesUntouched = 0;
    /// The level choice's current planet after the last frame.
    std::optional<int> lastPlanet;
};

} // namespace test
