/*
 * Checks the searches that walk along the paths: the route shown from the player to the next
 * bridge, the bridge in focus, and an enemy's view of the player ahead or behind. The rig keeps
 * the latest route as strings. Reversing the player or moving it on must bring a new route and
 * focus, and a walk that can never arrive must still end.
 */
#include "Game/board/BoardRig.h"

using namespace testing;

TEST(Route, LeadsFromThePlayerToTheBridge)
{
    BoardRig rig(TWO_RINGS);
    rig.runUntil("heads");
    // A route lists the points in walking order first and then the middles of the segments,
    // beginning at the bridge.
    EXPECT_THAT(rig.route,
                ElementsAre("linear000 (3, 8)", "half2 (4, 8)", "linear000 (3.5, 8)", "linear000 (2.5, 8)"));

    // The middle of the player's own segment is now behind it.
    rig.board.reversePlayer();
    EXPECT_THAT(rig.route,
                ElementsAre("linear000 (2, 8)", "curved3 (1, 8)", "curved0 (1, 7)", "linear000 (2, 7)",
                            "linear000 (3, 7)", "half2 (4, 7)", "linear000 (3.5, 7)", "linear000 (2.5, 7)",
                            "linear000 (1.5, 7)", "linear100 (1, 7.5)", "linear000 (1.5, 8)"));
    rig.board.reversePlayer();
    EXPECT_EQ(rig.route.back(), "linear000 (2.5, 8)");

    // On a bridge there is no route left to show.
    rig.runUntil("enter");
    EXPECT_THAT(rig.route, IsEmpty());
}

TEST(Route, GoesOnAcrossASideEdgeButEndsAtAWarp)
{
    BoardRig wrapping(R"(
        +-P>+   +---+---+
              =
        .   +   +   .   .
            |   |
        .   +---+   .   .
    )",
                      {.cols = 4});
    wrapping.board.reversePlayer();
    // The route leaves at (0, 8) and goes on from (4, 8), the same height on the opposite edge of
    // a grid with cols = 4.
    EXPECT_THAT(wrapping.route, ElementsAre("linear000 (0, 8)", "linear000 (4, 8)", "linear000 (3, 8)",
                                            "half0 (2, 8)", "linear000 (2.5, 8)", "linear000 (3.5, 8)"));

    BoardRig warping(R"(
        .   +-@-+-P>+   +-@-+
                      =
        .   .   .   +   +
                    |   |
        .   .   .   +---+
    )");
    warping.board.reversePlayer();
    // Beyond the warp only the middle of the counterpart, (4.5, 8), is listed, without the points
    // at its ends.
    EXPECT_THAT(warping.route,
                ElementsAre("linear000 (2, 8)", "half0 (1, 8)", "linear000 (4.5, 8)", "linear000 (1.5, 8)"));
}

TEST(Route, TheFocusFollowsThePlayer)
{
    BoardRig rig(R"(
        .   +---+   +-P>+---+   +---+
            |     H           H     |
        .   +---+   +---+---+   +---+
    )");
    // Bridges are numbered from the left here, so the one ahead at x = 5.5 is 1. The focus stays
    // on it while the player crosses and changes only when the player has left and heads back to
    // the left.
    EXPECT_EQ(rig.board.getFocusedBridge(), 1);
    rig.runUntil("enter");
    EXPECT_EQ(rig.board.getFocusedBridge(), 1);
    rig.runUntil("leave");
    EXPECT_EQ(rig.board.getFocusedBridge(), 0);
    rig.board.reversePlayer();
    EXPECT_EQ(rig.board.getFocusedBridge(), 1);
}

TEST(Route, AnEnemyKnowsWhetherThePlayerIsAheadOrCloseBehind)
{
    struct Case {
        Point position;
        Point direction;
        bool ahead;
        /// In how many of its five equally likely glances it sees the player behind.
        int behind;
    };
    // The player is at (1.5, 8), heading right, on a ring of eight segments.
    const Case cases[] = {
        {{1.75, 8}, {1, 0}, true, 0}, {{1.75, 8}, {-1, 0}, true, 5}, {{3.5, 8}, {1, 0}, true, 5},
        {{4, 7.5}, {0, -1}, true, 4}, {{3.5, 7}, {-1, 0}, true, 3},  {{2.5, 7}, {-1, 0}, true, 0},
        {{6.5, 8}, {1, 0}, false, 0},
    };

    BoardRig rig(replaced(TWO_RINGS, "---", "-W>"));
    CharacterObject& enemy = rig.find(CHAR_WALKER);
    for (const Case& search : cases) {
        SCOPED_TRACE(PrintToString(search.position));
        rig.place(enemy, search.position, search.direction);
        EXPECT_EQ(rig.board.forwardSearch(enemy), search.ahead);

        // Glances are random, so they are counted. Four chances in five should give 4 * 200 = 800
        // of 1000.
        int seen = 0;
        for (int glance = 0; glance < 1000; ++glance)
            seen += rig.board.backwardSearch(enemy);
        // A count of 0 or 5 is certain and allows no deviation. For 3 and 4 the standard deviation
        // is at most about 15.5, so 60 leaves nearly four of them.
        EXPECT_NEAR(seen, search.behind * 200, search.behind % 5 == 0 ? 0 : 60);
    }
}

TEST(Route, AWalkThatAForkLeadsInACircleEnds)
{
    // A fork leads onto its first other path, and horizontal ones come first: the upright path
    // at x = 3 leads down into a ring that never leads back to it.
    BoardRig rig(R"(
        .   +---+   +-P>+---+
            |     H         |
        .   +---+   +---+---+
                    Wv
        .   .   +---+---+
                |       |
        .   .   +---+---+
    )");
    CharacterObject& enemy = rig.find(CHAR_WALKER);
    EXPECT_FALSE(rig.board.forwardSearch(enemy));

    // Placed facing upwards and then reversed, so that the new route is searched downwards, into
    // the ring without a way out. It comes back empty, yet the bridge in focus can still be
    // turned.
    rig.place(rig.player(), {3, 6.25}, {0, 1});
    rig.board.reversePlayer();
    EXPECT_THAT(rig.route, IsEmpty());
    EXPECT_EQ(rig.board.rotateBridge(), 0);
}
