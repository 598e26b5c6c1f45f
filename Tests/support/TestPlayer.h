#pragma once

#include "support/player/Eyes.h"
#include "support/player/Planner.h"
#include "support/player/Track.h"

class PlayBoard;

namespace test {

/// Plays one attempt at a level for all three stars, as a good person would: with the two buttons,
/// at least 250 ms between presses, and knowing only what the screen shows. It reads neither the
/// clock nor the game's random numbers, so the same frames always get the same answers.
///
///     TestPlayer player(board, attempt);
///     while (...) {
///         const Press press = player.play(board);
///         // Press that button, then let 1/60 s pass.
///     }
class TestPlayer {
public:
    /// Attempts with different numbers differ in their start, their daring and their memory, as a
    /// person's do. Without that, all attempts at a level whose enemies never draw lots would be one.
    explicit TestPlayer(const PlayBoard& board, unsigned attempt = 0);
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;

    /// To be called before every frame of 1/60 s in which the board is enabled. The press should
    /// reach the board before that frame: a frame later is too late for the narrowest escapes.
    Press play(const PlayBoard& board);

private:
    player::Track track;
    player::Eyes eyes;
    player::Planner planner;
    int framesToNextLook = 0;
    int ticksToNextPress = 0;
};

} // namespace test
