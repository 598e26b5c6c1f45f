#pragma once

#include "support/Pilot.h"
#include "support/WholeGame.h"

#include <array>
#include <optional>
#include <random>

namespace test {

/// Does to the game, at random, whatever two fingers, a back key and a platform can do. Now and then it
/// lends a running level to the test player, since it would hardly ever clear one itself. The same seed
/// on the same game gives the same frames.
class Monkey {
public:
    Monkey(WholeGame& game, unsigned seed) : game(game), dice(seed) {}

    /// Does something or nothing, and runs one frame. Tells the frame's length in milliseconds.
    long long playFrame();

    /// Leaves the running level to the test player, until it stops running or so many frames have passed.
    void handOver(int frames);

    bool isTouching() const { return fingers[0] || fingers[1]; }

private:
    /// From 0 to `count` - 1.
    int roll(int count) { return static_cast<int>(dice() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return roll(count) == 0; }
    float between(float low, float high)
    {
        return low + (high - low) * static_cast<float>(roll(1001)) / 1000;
    }
    const auto& anyOf(const auto& choices) { return choices[roll(static_cast<int>(std::size(choices)))]; }

    void changeMood();
    void act();
    long long runUnevenFrame();

    engine::Vec2 aim();
    void press(int finger);
    void lift(int finger);
    void tap();
    void pressOrLift();
    void drag();
    void cancel();
    void pressBack() { game.pressBack(); }
    void enterBackground() { game.enterBackground(); }
    void sendGoodSignal();
    void sendMalformedSignal();

    WholeGame& game;
    std::mt19937 dice;
    /// Where each finger is while it is down.
    std::array<std::optional<engine::Vec2>, 2> fingers;
    std::optional<Pilot> player;

    // The mood
    int framesLeft = 0;
    int framesPerAct = 1;
    bool unevenFrames = false;
};

} // namespace test
