#pragma once

#include <optional>

namespace test {

/// Looks at the game after every frame, and throws when something has stuck or has come apart.
class Watchdog {
public:
    void check(long long frameMilliseconds, bool touching);

private:
    struct Carousel {
        int planet = 0;
        float offset = 0;
    };

    void checkInputComesBack(long long frameMilliseconds);
    void checkLevelChoice(bool touching);

    long long millisecondsWithoutInput = 0;
    /// As the last frame left it, if that showed the level choice.
    std::optional<Carousel> lastCarousel;
};

} // namespace test
