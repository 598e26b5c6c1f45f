// The proof that the levels can be won is worth only as much as the player's fairness.

#include "support/TestPlayer.h"

#include "Resources/maps/Attempt.h"
#include "support/TestLevel.h"
#include "support/Text.h"

#include <gtest/gtest.h>

namespace levels {
namespace {

/// Two timed stars, paths that wrap, and every enemy that does more than walk.
constexpr const char* EVERY_ENEMY = R"(
    +---+---+-P>+---+-2-+   +---+---+---+   +---+<L-+---+   +---+---+---+
                          H               H               H
    .   +---+---+---+---+   +---+-9-+---+   +---+---+---+   +---+---+   .
        |                                                           |
    .   +---+<G-+---+---+   +---+---+---+   +---+-T>+---+   +---+-*-+   .
                          =               H               H
    +---+---+-F>+---+---+   +---+---+---+   +---+---+---+   +---+-B>+---+)";

Level draw(std::string_view drawing)
{
    return {"single_5_0", test::levelFromDrawing(drawing)};
}

/// The board as it might as well be, for all that the screen shows.
PlayBoard withOtherSecrets(PlayBoard board)
{
    for (CharacterObject& character : board.getCharacters()) {
        for (TriggerInfo& action : character.triggers) {
            action.time += 777;
            if (character.type == CHAR_BRIDGE_TURNER)
                action.value += 1;
        }
        if (character.type == CHAR_PHANTOM && character.triggers.front().value == 0) {
            character.segment = board.getPlayer().segment;
            character.position = board.getPlayer().position;
            character.direction = board.getPlayer().direction;
        }
    }
    return board;
}

TEST(TestPlayer, AnswersTheSameWhateverTheScreenHides)
{
    PlayBoard board = draw(EVERY_ENEMY).start(0);
    test::TestPlayer player(board);
    test::TestPlayer twin(board);

    int presses = 0;
    for (int frame = 0; frame < 20 * FRAMES_PER_SECOND; ++frame) {
        const test::Press press = player.play(board);
        ASSERT_EQ(twin.play(withOtherSecrets(board)), press) << "frame " << frame;
        presses += press != test::Press::Nothing;
        pressButton(board, press);
        playFrame(board, frame);
    }
    EXPECT_GT(presses, 5);
}

TEST(TestPlayer, WinsMostTriesAtACrowdedLevel)
{
    const Level level = draw(EVERY_ENEMY);
    int wins = 0;
    for (unsigned seed = 0; seed < 5; ++seed)
        wins += playAttempt(level, seed).isWon();
    EXPECT_GE(wins, 3);
}

TEST(TestPlayer, DoesNotWinWhatCannotBeWon)
{
    EXPECT_EQ(playAttempt(draw(test::replaced(EVERY_ENEMY, "9", "1")), 0).failure, "star expired");
}

} // namespace
} // namespace levels
