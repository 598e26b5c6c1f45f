/*
 * Plays levels through BoardRig and checks how characters travel: speed, corners, bridges, edges
 * and warps, overlong frames and the independence of a copied board. The tests place or buff a
 * character, advance by milliseconds with step() or run(), or go on until a named event with
 * runUntil(). They then compare positions, directions and the events the rig has recorded.
 */
#include "Game/board/BoardRig.h"

#include "support/TestClock.h"

using namespace testing;

TEST(Movement, ALevelPlaysToItsClear)
{
    BoardRig rig(TWO_RINGS);
    rig.run(5000);
    // The left ring has seven fixed segments, and the one the player starts on gets no gem, which
    // leaves six.
    EXPECT_EQ(rig.count("gem"), 6) << "the bridge keeps the player in the left ring";
    rig.runUntil("leave");

    // The return value is the index of the bridge that turned. With its other sides open the
    // bridge joins both rings, so the remaining seven gems come within reach.
    EXPECT_EQ(rig.board.rotateBridge(), 0);
    rig.runUntil("clear");
    EXPECT_EQ(rig.count("gem"), 13);
    EXPECT_FALSE(rig.board.isEnabled());

    // Emptied so that the check below sees only what happens after the clear, when nothing may
    // move or report any more.
    rig.events.clear();
    const Point last = rig.player().position;
    rig.run(1000);
    EXPECT_EQ(rig.player().position, last);
    EXPECT_THAT(rig.events, IsEmpty());
}

TEST(Movement, AJunctionGivesNearlyAWholeFrameOfTravel)
{
    BoardRig rig(TWO_RINGS);
    rig.player().speed = 2;
    rig.place(rig.player(), {1, 7.9f}, {0, 1});
    rig.step(100);

    // At speed 2 a frame of 100 ms is worth 0.2, and the corner at (1, 8) is only 0.1 away. The
    // player still ends at x = 1.199, because the way up to the corner is hardly deducted from the
    // travel after it.
    EXPECT_NEAR(rig.player().position.x, 1 + 0.2 * (1 - 0.05 * 0.1), 1e-5);
    EXPECT_EQ(rig.player().position.y, 8);
    EXPECT_EQ(rig.player().direction, Point(1, 0));
    EXPECT_THAT(rig.events, ElementsAre("heads 256"));
}

TEST(Movement, BuffsScaleTheSpeedOrStopTheCharacter)
{
    const std::pair<std::vector<BuffType>, float> cases[] = {
        {{}, 1},
        {{BUFF_DASH}, 3},
        {{BUFF_HASTE, BUFF_DECEL}, 1.2f},
        {{BUFF_SLOW}, 0.75f},
        {{BUFF_CURSE}, 1},
        {{BUFF_HALT}, 0},
        {{BUFF_BANISHED}, 0},
        {{BUFF_CHARGE}, 0},
    };
    for (const auto& [buffs, factor] : cases) {
        BoardRig rig(TWO_RINGS);
        for (const BuffType buff : buffs)
            rig.player().setBuff(buff, 1000);
        rig.step(50);
        // The player starts at x = 1.5 with speed 2.2, so 50 ms without buffs bring 0.11. With
        // BUFF_DASH it is 0.33, which ends at 1.83.
        EXPECT_NEAR(rig.player().position.x, 1.5 + 0.11 * factor, 1e-5) << PrintToString(buffs);
    }
}

TEST(Movement, ADeadEndLeadsToItsCounterpart)
{
    struct Case {
        const char* name;
        std::string_view drawing;
        test::Grid grid;
        Point exit;
        Point direction;
    };
    const Case cases[] = {
        {"side edges",
         R"(
            +<P-+   +---+
                  =
            .   +   +   .
                |   |
            .   +---+   .)",
         {.cols = 3},
         {3, 8},
         {-1, 0}},
        {"top and bottom",
         R"(
            .   +   .   .
                P^
            .   +   +---+
                  H     |
            .   +   +---+
                |
            .   +   .   .)",
         {.rows = 3, .top = 3},
         {1, 0},
         {0, 1}},
        {"warp pair",
         R"(
            .   +-@-+<P-+   +---+
                          =     @
            .   .   .   +   +   +
                        |   |
            .   .   .   +---+)",
         {},
         {5, 7},
         {0, 1}},
    };

    for (const Case& warp : cases) {
        SCOPED_TRACE(warp.name);
        BoardRig rig(warp.drawing, warp.grid);
        // Goes from one change of heading to the next until the player has jumped. Neighbouring
        // corners are 1 apart, so a distance of 1.1 or more can only be a warp. Returns the
        // position before the jump.
        const auto runThroughWarp = [&rig] {
            Point before;
            do {
                before = rig.player().position;
                rig.runUntil("heads");
            } while (before.manhattanDist(rig.player().position) < 1.1);
            return before;
        };

        // The exit is compared with a small tolerance because the player has already moved a
        // little beyond it when the frame ends. Afterwards the player turns round and must come
        // back out near where it went in.
        const Point entrance = runThroughWarp();
        EXPECT_LT(rig.player().position.dist(warp.exit), 0.03);
        EXPECT_EQ(rig.player().direction, warp.direction);
        EXPECT_EQ(rig.count("enter"), 0);

        rig.board.reversePlayer();
        runThroughWarp();
        EXPECT_LT(rig.player().position.dist(entrance), 1);
    }
}

TEST(Movement, AStepFromBridgeToBridgeIsNeitherEnteringNorLeaving)
{
    BoardRig rig(R"(
        .   +-P>+   +---+---+
            |     H         |
        .   +---+   +   +---+
                      H
        .   .   .   +   +---+
                    |       |
        .   .   .   +---+---+
    )");
    // Bridge 0 now joins the rows, so the player runs along y = 7 to (3, 7), a corner that both
    // bridges share, and goes straight on to bridge 1. Only the first entry and the last exit may
    // be reported.
    rig.board.rotateBridge();
    rig.place(rig.player(), {1.5, 7}, {1, 0});
    rig.runUntil("leave");
    EXPECT_THAT(rig.eventsOf("enter"), ElementsAre("enter 256 0"));
    EXPECT_THAT(rig.eventsOf("leave"), ElementsAre("leave 256 1"));
}

TEST(Movement, AFrameLongerThanASegmentDoesNotLoseThePlayer)
{
    BoardRig rig(TWO_RINGS);
    // At speed 2.2 this frame is worth 6.6 units, while a segment is 1 long.
    rig.step(3000);
    rig.runUntil("heads");
    const CharacterObject& player = rig.player();
    EXPECT_TRUE(player.segment->containsPoint(player.position.x, player.position.y));
}

TEST(Movement, ACopyPlaysOnByItself)
{
    // Copied while something is in flight, so that the copy has to finish that as well.
    auto original = std::make_unique<BoardRig>(replaced(TWO_RINGS, "---", "-g-"));
    original->runUntil("launched");
    PlayBoard copy = original->board;
    copy.ignoreEvents();
    const Lines events = original->events;
    const auto gems = original->board.getGems();

    copy.rotateBridge();
    for (int frame = 0; frame < 5; ++frame)
        copy.update(0.01f);
    EXPECT_EQ(original->events, events);
    EXPECT_EQ(original->board.getGems(), gems);
    // Turning the copy's bridge must not rewire the original, whose junction at (4, 8) still has
    // to yield the original's own left side.
    EXPECT_EQ(original->board.findAnotherSegment(nullptr, {4, 8}), original->board.getBridge(0)->left());

    // From here on the copy must not depend on anything that the original owned. The clock is
    // advanced by hand, 10 ms for each update of 0.01 seconds, so that both notions of time agree.
    original.reset();
    for (int frame = 0; frame < 1000; ++frame) {
        test::advanceClock(10);
        copy.update(0.01f);
    }
    EXPECT_TRUE(copy.isCleared());
}
