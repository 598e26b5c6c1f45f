/*
 * Checks what PlayBoard makes of a level before the first move: gems, items, characters with their
 * speeds and triggers, and the numbering of bridges. It also fixes the order of the random draws
 * and the messages for levels that cannot be played. Most levels come from drawings, and many are
 * variations of TWO_RINGS made by replacing a piece of its text.
 */
#include "Game/board/BoardRig.h"

#include "LibSxkit/GameClock.h"
#include "plib/Random.h"
#include "support/LogCapture.h"
#include "support/TestRandom.h"
#include "support/Throws.h"

using namespace testing;

TEST(BoardSetup, LaysAGemOnEveryPathButUnderItemsAndThePlayer)
{
    BoardRig rig(R"(
        .   +-P>+   +-3-+
            *     H     W^
        .   +---+   +---+
    )");

    // Only the paths of the player and the two stars stay empty. The walker's path at (4, 7.5) has
    // a gem although the walker stands on it.
    EXPECT_THAT(rig.board.getGems(), UnorderedElementsAre(Point(1.5, 7), Point(3.5, 7), Point(4, 7.5)));
    EXPECT_THAT(rig.board.getItems(), ElementsAre(FieldsAre(0, true, ITEM_STAR, Point(3.5, 8), 3, 3),
                                                  FieldsAre(1, true, ITEM_STAR, Point(1, 7.5), -1, -1)));
    EXPECT_EQ(rig.player().position, Point(1.5, 8));
    EXPECT_EQ(rig.find(CHAR_WALKER).position, Point(4, 7.5));
    EXPECT_EQ(rig.find(CHAR_WALKER).direction, Point(0, 1));
    // The player and the walker have the ids 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(rig.board.getCharacter(2), std::out_of_range);
}

TEST(BoardSetup, NumbersHorizontalBridgesByColumnAndThenVerticalOnesByRow)
{
    BoardRig rig(R"(
        .   +-P>+---+---+---+---+   +---+
            |                     H     |
        .   +---+---+---+   +---+   +---+
                          =
        .   +---+   +---+   +---+
            |     H             |
        .   +---+   +   +---+---+
                    |   |
        .   +---+---+   +
            |           |
        .   +   +---+---+
              =
        .   +   +
            |   |
        .   +---+
    )");

    std::vector<std::tuple<int, Point, int>> bridges;
    for (const BridgeObject& bridge : rig.board.getBridges())
        bridges.emplace_back(bridge.index, bridge.centre, bridge.orientation);
    // Orientation 1 comes first, ordered by x. Among the others rows count from the top, so the
    // bridge at y = 7.5 gets 2 and the one at y = 5.5 gets 3, although the latter is further left.
    EXPECT_THAT(bridges, ElementsAre(FieldsAre(0, Point(1.5, 2.5), 1), FieldsAre(1, Point(4.5, 6.5), 1),
                                     FieldsAre(2, Point(6.5, 7.5), 0), FieldsAre(3, Point(2.5, 5.5), 0)));
    // The player runs right along the top row and meets the bridge at x = 6.5 first.
    EXPECT_EQ(rig.board.getFocusedBridge(), 2);
}

TEST(BoardSetup, GivesEachKindItsSpeedAndItsActions)
{
    struct Kind {
        char mark;
        CharacterType type;
        float speed;
        std::size_t actions;
    };
    const Kind kinds[] = {{'W', CHAR_WALKER, 2, 0},
                          {'G', CHAR_PHANTOM, 2, 1},
                          {'R', CHAR_RUNNER, 5, 0},
                          {'B', CHAR_BRIDGE_TURNER, 5, 1},
                          {'X', CHAR_TURNER_BRIDGE_TURNER, 3, 2},
                          {'F', CHAR_FREEZER, 2, 1}};
    for (const Kind& kind : kinds) {
        BoardRig rig(replaced(TWO_RINGS, "---", std::string("-") + kind.mark + ">"));
        EXPECT_EQ(rig.find(kind.type).speed, kind.speed) << kind.mark;
        EXPECT_EQ(rig.find(kind.type).triggers.size(), kind.actions) << kind.mark;
        EXPECT_EQ(rig.player().speed, 2.2f);
    }
}

TEST(BoardSetup, DrawsItsRandomNumbersInAFixedOrder)
{
    // The expected numbers are drawn here in the same order as the board draws them. Then the
    // generator is seeded again and the board takes the same sequence. The order of these
    // statements therefore is the expectation, so they must not be rearranged or merged.
    test::seedRandom(11);
    const long long playerWait = plib::rand(1500), turnWait = plib::rand(1500), aboutWait = plib::rand(1500);
    // The bound of rand() is included, so this gives 1 to 4 visits.
    const int visits = static_cast<int>(plib::rand(3)) + 1;
    // Every action rolls once a frame, due or not.
    for (int action = 0; action < 3; ++action)
        plib::rand(100);
    const unsigned afterOneFrame = plib::rand(1'000'000);

    test::seedRandom(11);
    BoardRig rig(replaced(TWO_RINGS, "|\n", "X^\n"));
    // Read before the frame is played, because the triggers count from the moment of setup.
    const long long start = sxlib::GameClock::getGameTime();
    rig.step();

    // One draw too many or too few in setup or in the frame would shift the sequence and show up
    // here.
    EXPECT_EQ(plib::rand(1'000'000), afterOneFrame);
    EXPECT_EQ(rig.player().triggers[0].time, start + playerWait);
    EXPECT_THAT(rig.find(CHAR_TURNER_BRIDGE_TURNER).triggers,
                ElementsAre(FieldsAre(TRIGGER_MAIN, start + turnWait, visits, false),
                            FieldsAre(TRIGGER_TURN_ABOUT, start + aboutWait, 0, false)));
}

TEST(BoardSetup, RefusesALevelThatCannotBePlayedAndSaysWhy)
{
    // Each row pairs a drawing with its message. The first four damage TWO_RINGS in one place, and
    // the last two are rings that lack a bridge altogether or never lead the player to one.
    const std::pair<std::string, std::string> cases[] = {
        {replaced(TWO_RINGS, "P>", "--"), "the level has no player"},
        {replaced(TWO_RINGS, "---", "   "), "the dead end at (2, 8) leads nowhere"},
        {replaced(TWO_RINGS, "+   +---", "+   +   "), "the dead end at (5, 8) leads nowhere"},
        {replaced(TWO_RINGS, ".   +", "+---+"), "failed to find proper target"},
        {R"(
            .   +-P>+
                |   |
            .   +---+)",
         "the level has no bridge"},
        {R"(
            .   +-P>+   +---+   +---+
                |   |   |     H     |
            .   +---+   +---+   +---+)",
         "the path of the player at (1.5, 8) never reaches a bridge"},
    };

    const test::LogCapture quiet;
    for (const auto& row : cases)
        EXPECT_ERROR(BoardRig rig(row.first), row.second);
    // A warp without a counterpart is reported as std::out_of_range, so it is checked apart from
    // the table.
    EXPECT_THAT([] { BoardRig rig(replaced(TWO_RINGS, "---", "-@-")); },
                ThrowsMessage<std::out_of_range>(HasSubstr("has only one path")));
}

TEST(BoardSetup, RefusesHalfABridgeAndACharacterOffThePaths)
{
    // Puts an entry in front of the closing tag of an otherwise playable level, so that init()
    // meets it and not the drawing code.
    const auto initWith = [](const std::string& entry) {
        MapData level;
        level.parse(replaced(test::levelFromDrawing(TWO_RINGS), "</", entry + "</").c_str());
        PlayBoard().init(&level);
    };

    const test::LogCapture quiet;
    // Cell 10 of row 0 has its middle at (10.5, 8), as rows count downwards from y = 8.
    EXPECT_THAT([&] { initWith(R"(<Path pt="10" ori="0" type="2" />)"); },
                ThrowsMessage<std::out_of_range>(HasSubstr("bridge edge at (10.5, 8) has no partner")));
    // The bridge's top side, which is closed.
    EXPECT_ERROR(initWith(R"(<Character pt="4" ori="0" type="512" dir="1" />)"),
                 "failed to find matching segment");
    // In the same cell a path of type 9 is accepted, unlike the bridge of type 2 above.
    EXPECT_NO_THROW(initWith(R"(<Path pt="10" ori="0" type="9" />)"));
}
