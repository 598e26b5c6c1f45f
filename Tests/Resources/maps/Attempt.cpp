/*
 * Plays one level frame by frame with the simulated player and records how it went. Callbacks on
 * the board write the star times and the reason of a failure into the attempt, and the play loop
 * reads that same attempt to know when to stop. An empty failure text means that nothing has gone
 * wrong so far, so it is both the verdict and a loop condition.
 */
#include "Resources/maps/Attempt.h"

#include "Resources/maps/Rules.h"

#include <algorithm>
#include <utility>

namespace levels {

namespace {

constexpr int FRAMES_BETWEEN_PRESSES = FRAMES_PER_SECOND / 4;

void keepRecord(PlayBoard& board, Attempt& attempt)
{
    // Sized before play, since the callback below indexes it by the star's id.
    attempt.starSeconds.resize(board.getItems().size());
    board.onTakeItem = [&](const ItemObject& star) {
        attempt.starSeconds[star.id] = attempt.seconds;
        if (star.lifetime > 0)
            attempt.secondsToSpare = std::min(attempt.secondsToSpare, star.remaining);
    };
    board.onItemExpired = [&](const ItemObject&) { attempt.failure = "star expired"; };
    board.onPlayerKilled = [&](const CharacterObject& killer) {
        attempt.failure = "killed by " + std::string(nameOfEnemy(killer.type));
    };
    board.onLevelClear = [&] {
        if (std::ranges::any_of(board.getItems(), &ItemObject::active))
            attempt.failure = "last gem before a star";
    };
}

} // namespace

void pressButton(PlayBoard& board, test::Press press)
{
    if (press == test::Press::Reverse)
        board.reversePlayer();
    else if (press == test::Press::Rotate)
        board.rotateBridge();
}

Attempt playAttempt(const Level& level, unsigned seed)
{
    Attempt attempt;
    PlayBoard board = level.start(seed);
    keepRecord(board, attempt);
    test::TestPlayer player(board, seed);

    // One full gap in the past, so a press on frame 0 gives 0 - (-15) = 15, which is not below 15
    // and passes.
    int lastPress = -FRAMES_BETWEEN_PRESSES;
    for (int frame = 0; attempt.failure.empty() && !board.isCleared(); ++frame) {
        const test::Press press = player.play(board);
        if (press != test::Press::Nothing && frame - std::exchange(lastPress, frame) < FRAMES_BETWEEN_PRESSES)
            attempt.failure = "pressed too fast";
        pressButton(board, press);

        // Set before the frame is played, because the callbacks that run inside it read this time.
        attempt.seconds = static_cast<float>(frame + 1) / FRAMES_PER_SECOND;
        playFrame(board, frame);
        if (attempt.seconds > level.budgetSeconds())
            attempt.failure = "out of time";
    }
    return attempt;
}

} // namespace levels
