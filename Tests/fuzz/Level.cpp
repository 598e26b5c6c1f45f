#include "Game/board/PlayBoard.h"
#include "LibSxkit/GameClock.h"
#include "fuzz/Fuzz.h"
#include "plib/Random.h"
#include "support/TestClock.h"
#include "support/TestRandom.h"

namespace {

constexpr int FRAMES = 150;
constexpr unsigned LONGEST_FRAME_MS = 100;

void playFrame(PlayBoard& board)
{
    if (plib::rand(7) == 0)
        board.rotateBridge();
    if (plib::rand(24) == 0)
        board.reversePlayer();

    const unsigned ms = plib::rand(LONGEST_FRAME_MS);
    test::advanceClock(ms);
    board.update(static_cast<float>(ms) / 1000);
}

} // namespace

/// A level that the board has taken must play without an exception.
void fuzz(const std::string& input)
{
    test::seedRandom(static_cast<std::uint32_t>(input.size()));
    sxlib::GameClock::reset();
    sxlib::GameClock::initTimer();

    MapData level;
    PlayBoard board;
    const auto build = [&] {
        level.parse(input.c_str());
        board.init(&level);
    };
    if (!accepts(build))
        return;

    board.ignoreEvents();
    // The route is worked out only for a listener.
    board.onBridgeRouteChanged = [](auto&) {};
    board.setEnabled(true);
    for (int frame = 0; frame < FRAMES; ++frame)
        playFrame(board);
}
