/*
 * Times three costs of a crowded board: a frame's update, loading from text, and copying. All
 * begin with the same drawn level, which loadBoard parses and startBoard then makes ready to run.
 * The update benchmark moves the test clock and the board together, and restores the board from a
 * started copy at intervals.
 */
#include "Game/board/PlayBoard.h"
#include "LibSxkit/GameClock.h"
#include "support/TestClock.h"
#include "support/TestLevel.h"

#include <benchmark/benchmark.h>

namespace {

/// As full as a level gets: 120 gems and 8 enemies.
const std::string LEVEL = test::levelFromDrawing(R"(
    .   +-P>+---+---+---+---+---+---+---+---+-*-+---+---+---+---+---+   .
        |                                                           |
    .   +---+---+---+   +---+---+---+---+---+---+---+---+---+---+---+   .
                      =
    .   +---+---+---+   +---+-G>+---+---+---+---+-B>+---+---+---+---+   .
        |                                                           |
    .   +   +---+---+<L-+---+---+---+-*-+---+---+---+<T-+---+---+---+   .
        |   |
    .   +   +---+---+-F>+---+---+---+---+---+-X>+---+---+---+---+---+   .
        |                                                           |
    .   +---+---+---+---+---+---+---+---+---+---+---+   +---+---+---+   .
                                                      =
    .   +---+---+---+---+-B>+---+---+---+---+---+---+   +---+---+---+   .
        |                                                           |
    .   +---+---+---+---+---+---+-*-+---+---+<T-+---+---+---+---+---+   .
)");

// The comma expression starts the timer during static initialization, before any benchmark runs,
// and gives the constant its value of true.
const bool CLOCK_STARTED = (sxlib::GameClock::initTimer(), true);

PlayBoard loadBoard()
{
    MapData level;
    level.parse(LEVEL.c_str());
    PlayBoard board;
    board.init(&level);
    return board;
}

PlayBoard startBoard()
{
    PlayBoard board = loadBoard();
    board.ignoreEvents();
    // The callback gives the changed pieces a use, so the compiler cannot drop the work that made
    // them.
    board.onBridgeRouteChanged = [](auto& pieces) { benchmark::DoNotOptimize(pieces); };
    board.setEnabled(true);
    return board;
}

void BoardUpdate(benchmark::State& state)
{
    constexpr int FRAME_MS = 16;
    // The level starts again every two seconds, so that the board stays full and the player alive.
    constexpr int FRAMES_TO_RESTART = 2000 / FRAME_MS;

    const PlayBoard fresh = startBoard();
    PlayBoard board;
    int frame = 0;
    for (auto _ : state) {
        // Frame 0 takes the first copy, since the board has no level until then. The next come at
        // frames 125, 250 and so on (2000 / 16 = 125). These copies are timed along with the
        // updates.
        if (frame++ % FRAMES_TO_RESTART == 0)
            board = fresh;
        // The clock moves by the same 16 ms that update receives as 0.016 s, so the two agree.
        test::advanceClock(FRAME_MS);
        board.update(FRAME_MS / 1000.0f);
    }
    state.counters["gems"] = static_cast<double>(fresh.getGems().size());
    // The player is among the characters, so nine of them mean eight enemies.
    state.counters["enemies"] = static_cast<double>(fresh.getCharacters().size() - 1);
}

void BoardParseAndInit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadBoard());
}

void BoardCopy(benchmark::State& state)
{
    const PlayBoard board = startBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayBoard(board));
}

} // namespace

BENCHMARK(BoardUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardParseAndInit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoardCopy)->Unit(benchmark::kMicrosecond);
