#pragma once

namespace sxlib {

/// The one time base of everything that moves. It counts milliseconds from the moment the first
/// scene starts it, and stands still while the game is in the background. Main thread only.
///
/// Scenes reach it through `BaseScene`; it has a header of its own so that the rules of the board
/// can read it without the scene graph.
class GameClock {
public:
    GameClock() = delete;

    /// Starts the clock. A second call throws.
    static void initTimer();
    /// `stop` and `resume` must alternate after `initTimer`, or they throw.
    static void stop();
    static void resume();
    /// Returns to the state before `initTimer`, for an application that is launched again.
    static void reset();

    /// Milliseconds spent in the foreground since `initTimer`; 0 before it.
    static long long getGameTime();
    /// Milliseconds on the wall clock since `initTimer`.
    static long long getRealTime();
};

} // namespace sxlib
