/*
 * Checks which way a bridge turns, how it carries its riders, and who may turn or enter it
 * meanwhile. The drawn bridge spans x = 4 to 5 and y = 7 to 8, and starts with its left and right
 * sides open. Tests place characters by hand, turn the bridge, and read positions, sides and event
 * lines after a set time.
 */
#include "Game/board/BoardRig.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

using namespace testing;

TEST(Bridges, TurnTheWayThePlayerGoesRoundThem)
{
    // The bridge's centre is (4.5, 7.5).
    struct Case {
        bool turnedFirst;
        Point position;
        Point direction;
        bool anticlockwise;
    };
    // On the left side, going up is clockwise. From (1.5, 8) heading right, the player would come
    // to the left side at its top and go down it, which is anticlockwise; once the bridge is
    // turned, the same way leads along its top, which is clockwise.
    const Case cases[] = {
        {false, {4, 7.5}, {0, 1}, false},  {false, {4, 7.5}, {0, -1}, true},
        {false, {5, 7.5}, {0, -1}, false}, {false, {5, 7.5}, {0, 1}, true},
        {true, {4.5, 8}, {1, 0}, false},   {true, {4.5, 8}, {-1, 0}, true},
        {true, {4.5, 7}, {-1, 0}, false},  {true, {4.5, 7}, {1, 0}, true},
        {false, {1.5, 8}, {1, 0}, true},   {false, {1.5, 8}, {-1, 0}, false},
        {true, {1.5, 8}, {1, 0}, false},
    };
    for (const Case& approach : cases) {
        BoardRig rig(TWO_RINGS);
        if (approach.turnedFirst)
            rig.board.rotateBridge();
        rig.place(rig.player(), approach.position, approach.direction);
        EXPECT_EQ(rig.board.calcRotationDirection(0), approach.anticlockwise)
            << approach.position << " heading " << approach.direction;
    }
}

TEST(Bridges, CarryTheirRidersAtOnceAndShowItFor100Ms)
{
    BoardRig rig(TWO_RINGS);
    CharacterObject& player = rig.player();
    // A clockwise quarter-turn takes the offset (-0.5, -0.25) from the centre to (-0.25, 0.5),
    // which is the place (4.25, 8).
    rig.place(player, {4, 7.25}, {0, 1});

    EXPECT_EQ(rig.board.rotateBridge(), 0);
    EXPECT_EQ(player.segment, rig.board.getBridge(0)->top());
    EXPECT_EQ(player.position, Point(4.25, 8));
    EXPECT_EQ(player.direction, Point(1, 0));
    // The player's own position changes at once, while the one for drawing starts from the old
    // place and follows the turn.
    EXPECT_EQ(rig.board.makeRotatingCharacterPos(player.id), Point(4, 7.25));
    EXPECT_EQ(rig.board.rotateBridge(), PlayBoard::NO_BRIDGE);

    rig.run(50);
    // Half of the 100 ms gives half of the quarter-turn, negative because it goes clockwise.
    EXPECT_FLOAT_EQ(rig.board.getRotationAngle(), -std::numbers::pi_v<float> / 4);
    EXPECT_EQ(rig.runUntil("turned"), 50);
    EXPECT_THAT(rig.events, ElementsAre("heads 256", "turning 0", "buff 256 1 new", "turned 0"));
    EXPECT_FALSE(rig.board.isCharacterRotating(player.id));
    EXPECT_EQ(player.position, Point(4.25, 8));

    EXPECT_NEAR(rig.runUntil("unbuff 256 1"), 200, 10);
    rig.runUntil("leave");
    EXPECT_GT(player.position.x, 5);
}

namespace {

/// What a rider's event finds of a rider: where it is, where it heads, on which side, and whether it turns.
struct Rider {
    Point position;
    Point direction;
    std::string_view side;
    bool rotating;
    bool operator==(const Rider&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Rider& rider)
    {
        return out << rider.position << " heading " << rider.direction << " on the " << rider.side
                   << (rider.rotating ? ", rotating" : "");
    }
};

} // namespace

TEST(Bridges, TellEachRiderOfItsTurnWhileTheOthersStillStandOnTheirOldSides)
{
    BoardRig rig(replaced(TWO_RINGS, "---", "<W-"));
    CharacterObject& player = rig.player();
    CharacterObject& walker = rig.find(CHAR_WALKER);
    rig.place(player, {4, 7.25}, {0, 1});
    rig.place(walker, {5, 7.75}, {0, -1});

    const BridgeObject& bridge = *rig.board.getBridge(0);
    const auto look = [&](const CharacterObject& character) {
        const std::array sides{bridge.right(), bridge.top(), bridge.left(), bridge.bottom()};
        const auto side = std::ranges::find(sides, character.segment) - sides.begin();
        return Rider{character.position, character.direction,
                     std::array{"right", "top", "left", "bottom"}.at(side),
                     rig.board.isCharacterRotating(character.id)};
    };
    std::vector<std::pair<Rider, Rider>> seen;
    rig.board.onCharacterDirectionChanged = [&](int id) {
        seen.emplace_back(look(rig.board.getCharacter(id)), look(id == player.id ? walker : player));
    };

    // The walker comes first in the board's order, so its event comes first.
    ASSERT_LT(walker.id, player.id);
    rig.board.rotateBridge();
    // At its event a rider already has its new position and direction but still its old segment.
    // The segment changes before the next rider's event, so the second pair shows the walker on
    // the bottom.
    EXPECT_THAT(
        seen,
        ElementsAre(Pair(Rider{{4.75, 7}, {-1, 0}, "right", true}, Rider{{4, 7.25}, {0, 1}, "left", true}),
                    Pair(Rider{{4.25, 8}, {1, 0}, "left", true}, Rider{{4.75, 7}, {-1, 0}, "bottom", true})));
    EXPECT_EQ(look(player), (Rider{{4.25, 8}, {1, 0}, "top", true}));
}

TEST(Bridges, ACharacterWaitsForATurnToEnd)
{
    BoardRig rig(TWO_RINGS);
    // The turn opens the bridge's top; at 0.01 before it, a free player would enter within one
    // frame.
    rig.place(rig.player(), {3.99f, 8}, {1, 0});
    rig.board.rotateBridge();

    EXPECT_EQ(rig.runUntil("turned"), 100);
    EXPECT_EQ(rig.player().position, Point(3.99f, 8));
    EXPECT_EQ(rig.runUntil("enter"), BoardRig::FRAME_MS);
    EXPECT_EQ(rig.player().segment, rig.board.getBridge(0)->top());
    EXPECT_EQ(rig.count("buff"), 0);
}

TEST(Bridges, AFreezerLocksOneForFourSecondsAndDoesNotRenewThat)
{
    BoardRig rig(replaced(TWO_RINGS, "+   +---", "+   +<F-"));
    CharacterObject& freezer = rig.find(CHAR_FREEZER);
    rig.runUntil("act 522");
    EXPECT_EQ(rig.board.getBridge(0)->getEntryDirection(freezer), 0);

    rig.run(2000);
    rig.place(freezer, {5.01f, 7}, {-1, 0});
    rig.runUntil("enter 522");
    EXPECT_EQ(rig.board.getBridge(0)->getEntryDirection(freezer), 3);
    EXPECT_EQ(rig.count("act"), 1);

    // Entering takes at least one frame, so the lock is 3980 ms old or more after this run, and
    // past 4000 after the next. A renewal on the second visit would hold it about two seconds
    // longer.
    rig.run(1970);
    EXPECT_EQ(rig.board.rotateBridge(), PlayBoard::NO_BRIDGE);
    rig.run(40);
    EXPECT_EQ(rig.board.rotateBridge(), 0);
}

TEST(Bridges, ARideDoesNotWakeADeadPlayer)
{
    BoardRig rig(replaced(TWO_RINGS, "---", "<W-"));
    rig.place(rig.player(), {4, 7.5}, {0, 1});
    BoardRig::pin(rig.player());
    rig.runUntil("killed");

    rig.board.rotateBridge(0);
    // The halt from a ride lasts some 300 ms in all, so by now it would have run out if it had
    // replaced the dead player's lasting one.
    rig.run(1000);
    EXPECT_TRUE(rig.player().hasBuff(BUFF_HALT));
}
