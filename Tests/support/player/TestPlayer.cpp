/*
 * Watches the board in every frame, but decides only once in a tick and presses nothing in
 * between. The attempt number picks the player's traits, so the same number gives the same ones.
 */
#include "support/TestPlayer.h"

#include "Game/board/PlayBoard.h"

namespace test {

using namespace player;

namespace {

// What differs from attempt to attempt. The lengths have no common factor, so the mixes differ too.
constexpr std::array FRAMES_OF_HESITATION = {0, 7, 14, 22, 29, 3, 11};
constexpr std::array CAUTIONS = {4.f, 2.5f, 6.f, 1.5f, 9.f};
constexpr std::array SECONDS_OF_MEMORY = {10, 6, 15};

auto pick(const auto& choices, unsigned attempt)
{
    // The choices repeat in a circle: attempt 8 takes 7 frames, a caution of 1.5 and 15 seconds.
    return choices[attempt % choices.size()];
}

} // namespace

TestPlayer::TestPlayer(const PlayBoard& board, unsigned attempt)
    : track(board), eyes(track, pick(SECONDS_OF_MEMORY, attempt)), planner(track, pick(CAUTIONS, attempt)),
      framesToNextLook(pick(FRAMES_OF_HESITATION, attempt))
{
}

Press TestPlayer::play(const PlayBoard& board)
{
    eyes.watch(board);
    if (board.isDead() || board.isCleared() || framesToNextLook-- > 0)
        return Press::Nothing;
    // Eight idle frames follow, so the ninth looks again.
    framesToNextLook = FRAMES_PER_TICK - 1;

    Situation now = eyes.describe(board);
    now.ticksToNextPress = ticksToNextPress;
    const Press press = planner.choose(now, eyes.findStars(board));
    // Carried over here, since each look describes the board afresh.
    ticksToNextPress = ticksToNextPressAfter(press, ticksToNextPress);
    return press;
}

} // namespace test
