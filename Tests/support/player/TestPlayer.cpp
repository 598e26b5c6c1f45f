#include "support/TestPlayer.h"

#include "Game/board/PlayBoard.h"

namespace test {

using namespace player;

namespace {

/// The first look comes within half a second.
int hesitationOf(unsigned attempt)
{
    constexpr unsigned STRIDE = 7;
    return static_cast<int>(attempt * STRIDE % (FRAMES_PER_SECOND / 2));
}

} // namespace

TestPlayer::TestPlayer(const PlayBoard& board, unsigned attempt)
    : track(board), eyes(track), planner(track, attempt), framesToNextLook(hesitationOf(attempt))
{
}

Press TestPlayer::play(const PlayBoard& board)
{
    eyes.watch(board);
    if (board.isDead() || board.isCleared() || framesToNextLook-- > 0)
        return Press::Nothing;
    framesToNextLook = FRAMES_PER_TICK - 1;

    Situation now = eyes.describe(board);
    now.ticksToNextPress = ticksToNextPress;
    const Press press = planner.choose(now, eyes.findStars(board));
    ticksToNextPress = ticksToNextPressAfter(press, ticksToNextPress);
    return press;
}

} // namespace test
