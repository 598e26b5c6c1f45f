/*
 * Checks what comes of touches between the player, enemies, gems and items, of missiles, and of a
 * magnet that pulls things in. Small boards are drawn, buffs given and characters placed, and then
 * the event lines and their times are compared. Buffs given by `setBuff` write no line, unlike
 * those from `attachBuff`, so the lists show what the board did itself.
 */
#include "Game/board/BoardRig.h"

using namespace testing;

namespace {

/// A walker comes straight at the player.
const std::string HEAD_ON = replaced(TWO_RINGS, "+---+   ", "+<W-+   ");

/// The one gem lies nearer to the player than the star at (3.5, 8).
constexpr std::string_view ONE_GEM = R"(
    .   +-P>+   +-*-+
        *     H     *
    .   +---+   +-*-+
)";

} // namespace

TEST(Collisions, ATouchKillsOnceAndTheBoardRunsOn)
{
    BoardRig rig(HEAD_ON);
    rig.runUntil("killed 512");
    const Point grave = rig.player().position;
    // The two close in by about 0.04 cells a frame, so the band is little wider than one frame's
    // move.
    EXPECT_THAT(grave.manhattanDist(rig.find(CHAR_WALKER).position), AllOf(Gt(0.4), Lt(0.45)));

    rig.runUntil("leave 512");
    rig.run(10'000);
    EXPECT_TRUE(rig.board.isDead());
    EXPECT_EQ(rig.count("killed"), 1);
    EXPECT_EQ(rig.player().position, grave);
}

TEST(Collisions, BuffsProtectThePlayerInOrderOfRank)
{
    // Invisible comes first and leaves both alone, invincible banishes the walker and spares the
    // shield, and a shield on its own is spent and replaced by a time of grace.
    const std::pair<std::vector<BuffType>, Lines> cases[] = {
        {{BUFF_INVISIBLE, BUFF_INVINCIBLE, BUFF_SHIELD}, {}},
        {{BUFF_INVINCIBLE, BUFF_SHIELD}, {"buff 512 2 new"}},
        {{BUFF_SHIELD}, {"unbuff 256 11", "buff 256 9 new"}},
    };
    for (const auto& [buffs, expected] : cases) {
        BoardRig rig(HEAD_ON);
        for (const BuffType buff : buffs)
            rig.player().setBuff(buff, 5000);
        // From two cells apart they meet and pass within 900 ms, too soon for a five-second buff
        // or two seconds of grace to end.
        rig.run(900);

        std::erase_if(rig.events,
                      [](auto& line) { return line.starts_with("heads") || line.starts_with("gem"); });
        EXPECT_EQ(rig.events, expected);
    }
}

TEST(Collisions, ASpentShieldGivesTwoSecondsOfGraceAndABanishmentLastsFive)
{
    for (const auto& [protection, effect, ms] :
         {std::tuple(BUFF_SHIELD, "256 9", 2000), {BUFF_INVINCIBLE, "512 2", 5000}}) {
        BoardRig rig(HEAD_ON);
        rig.player().setBuff(protection, 60'000);
        rig.runUntil(std::string("buff ") + effect);
        EXPECT_NEAR(rig.runUntil(std::string("unbuff ") + effect), ms, 10) << effect;
    }
}

TEST(Collisions, NothingIsTakenWhileAnEnemyTouchesEvenHarmlessly)
{
    BoardRig rig(HEAD_ON);
    rig.player().setBuff(BUFF_INVISIBLE, 5000);
    // A gem lies under both. They are 0.42 cells apart after ten frames and 0.462 after eleven,
    // when the touch is over and the gem is taken.
    rig.place(rig.player(), {2.5, 8}, {1, 0});
    rig.place(rig.find(CHAR_WALKER), {2.5, 8}, {-1, 0});
    EXPECT_EQ(rig.runUntil("gem"), 110) << "they part at 4.2 cells a second";
}

TEST(Collisions, AStrikeNeitherKillsAnInvinciblePlayerNorBanishes)
{
    BoardRig rig(replaced(TWO_RINGS, "---", "-A>"));
    BoardRig::pin(rig.player());
    BoardRig::pin(rig.find(CHAR_RADIUS_ATTACKER));
    // Longer than the two minutes that `runUntil` waits, so the buff covers the strike whenever it
    // comes.
    rig.player().setBuff(BUFF_INVINCIBLE, 200'000);
    rig.runUntil("strike");
    EXPECT_THAT(rig.events, ElementsAre("act 515", "strike 515"));
}

TEST(Collisions, NobodyIsTouchedWhileABridgeTurns)
{
    BoardRig rig(HEAD_ON);
    // The walker is 0.4 cells away, which is touching already; the kill waits for the frame in
    // which the turn ends.
    rig.place(rig.find(CHAR_WALKER), {1.9f, 8}, {-1, 0});
    rig.board.rotateBridge();
    EXPECT_EQ(rig.runUntil("killed"), 100);
}

TEST(Collisions, AClearedLevelCannotBeLostInTheSameFrame)
{
    BoardRig rig(replaced(ONE_GEM, "+-*-+", "+-W>+"));
    BoardRig::pin(rig.player());
    rig.player().setBuff(BUFF_MAGNET, 5000);
    // The walker lands on the player within the clearing frame, where a touch would kill if the
    // clear did not rule it out. This handler replaces the one that writes "clear".
    rig.board.onLevelClear = [&] { rig.find(CHAR_WALKER).position = rig.player().position; };
    rig.run(4000);

    EXPECT_TRUE(rig.board.isCleared());
    EXPECT_FALSE(rig.board.isDead());
    EXPECT_FALSE(rig.board.isEnabled());
}

TEST(Items, EachRuneGivesItsBuffForFiveSeconds)
{
    const std::pair<char, std::string> runes[] = {{'h', "5"},  {'i', "9"},  {'u', "10"}, {'s', "11"},
                                                  {'c', "12"}, {'m', "13"}, {'g', "14"}};
    for (const auto& [mark, buff] : runes) {
        SCOPED_TRACE(mark);
        BoardRig rig(replaced(TWO_RINGS, "---", std::string("-") + mark + "-"));
        rig.runUntil("item");
        // The rune takes the place of the gem at (2.5, 8), so no gem line comes before it. The
        // buff is attached before the item is reported.
        EXPECT_THAT(rig.events, ElementsAre("heads 256", "buff 256 " + buff + " new", StartsWith("item")));
        EXPECT_FALSE(rig.board.getItems()[0].active);
        EXPECT_NEAR(rig.runUntil("unbuff 256 " + buff), 5000, 10);
        EXPECT_EQ(rig.count("item"), 1);
    }
}

TEST(Items, ARenewedBuffGetsTheNewTimeEvenIfShorter)
{
    BoardRig rig(TWO_RINGS);
    rig.board.attachBuff(rig.player(), BUFF_CURSE, 5000);
    rig.board.attachBuff(rig.player(), BUFF_CURSE, 95);
    EXPECT_THAT(rig.events, ElementsAre("buff 256 8 new", "buff 256 8 renewed"));
    EXPECT_EQ(rig.runUntil("unbuff"), 100);
}

TEST(Items, OnlyATimedItemThatIsNotTakenExpires)
{
    // The timed item at (2.5, 8) is on the player's way and gets taken. The one at (5.5, 8) lies
    // in the other ring, out of reach, and runs out.
    BoardRig rig(replaced(TWO_RINGS, "+---+---+   +---+---", "+-2-+---+   +-3-+-*-"));
    EXPECT_NEAR(rig.runUntil("expired"), 3000, 10);
    rig.run(10'000);
    EXPECT_THAT(rig.eventsOf("expired"), ElementsAre("expired (5.5, 8)"));
    EXPECT_THAT(rig.eventsOf("item"), ElementsAre("item 1"));
    EXPECT_EQ(rig.count("buff"), 0);
}

TEST(Missiles, AShotFliesOffThePathsAndBanishesWhatItPasses)
{
    BoardRig rig(replaced(TWO_RINGS, "+---+\n", "+-W>+\n"));
    BoardRig::pin(rig.player());
    BoardRig::pin(rig.find(CHAR_WALKER));
    rig.player().setBuff(BUFF_CANNON, 9000);
    rig.player().setBuff(BUFF_MINE, 9000);
    rig.runUntil("fired 0");
    const int first = rig.player().missiles[0].id;

    EXPECT_EQ(rig.runUntil("fired 0"), 400);
    EXPECT_EQ(rig.player().missiles[1].id, first + 1);
    // The walker is six cells off, and a shot hits half a cell before it: 550 ms from the first
    // shot, of which 400 have passed.
    EXPECT_NEAR(rig.runUntil("buff 512 2 new"), 150, 10) << "5.5 cells at 10 a second";
    EXPECT_EQ(rig.runUntil("buff 512 2 renewed"), BoardRig::FRAME_MS);
    // 400 + 150 + 10 + 1440 ms make up the shot's life of two seconds.
    EXPECT_NEAR(rig.runUntil("spent " + std::to_string(first)), 1440, 20);
    EXPECT_EQ(rig.player().missiles[0].id, first + 1);
    EXPECT_EQ(rig.count("fired 1"), 0);
}

TEST(Missiles, AMineLiesWhereItWasDroppedForFiveSeconds)
{
    BoardRig rig(TWO_RINGS);
    rig.player().setBuff(BUFF_MINE, 2000);
    rig.runUntil("fired 1");
    const Point dropped = rig.player().missiles[0].position;
    EXPECT_LT(dropped.dist(rig.player().position), 0.05);

    rig.run(4900);
    EXPECT_EQ(rig.player().missiles[0].position, dropped);
    EXPECT_NEAR(rig.runUntil("spent"), 100, 10);
}

TEST(Magnet, PullsOneGemAndOneItemAFrameAndGivesThemOnArrival)
{
    BoardRig rig(replaced(TWO_RINGS, "---", "-h-"));
    BoardRig::pin(rig.player());
    rig.player().setBuff(BUFF_MAGNET, 5000);
    rig.step();
    EXPECT_THAT(rig.events, ElementsAre(StartsWith("launched 0"), "launched 1 (2.5, 8)"));

    rig.runUntil("landed 1");
    // The rune takes effect before its landing is reported. The rig's handler could still find the
    // object, but after the frame it is gone.
    EXPECT_THAT(std::vector(rig.events.end() - 3, rig.events.end()),
                ElementsAre("buff 256 5 new", "item 100", "landed 1 (2.5, 8)"));
    EXPECT_THROW(rig.board.getFloatingObject(Point(2.5, 8).hash()), std::out_of_range);

    rig.run(3000);
    // From (1.5, 8) these lie within two cells; (3.5, 7), some 2.24 away, is not pulled.
    EXPECT_THAT(rig.eventsOf("gem"),
                UnorderedElementsAre("gem (3.5, 8)", "gem (1, 7.5)", "gem (1.5, 7)", "gem (2.5, 7)"));
}

TEST(Magnet, TheClearWaitsForAFlyingItemAndFiresOnce)
{
    BoardRig rig(ONE_GEM);
    BoardRig::pin(rig.player());
    rig.player().setBuff(BUFF_MAGNET, 5000);
    rig.runUntil("gem");
    EXPECT_THAT(rig.board.getGems(), IsEmpty());
    EXPECT_EQ(rig.count("clear"), 0);

    rig.runUntil("clear");
    EXPECT_EQ(rig.events.end()[-2], "landed 1 (3.5, 8)");

    // Another star comes within reach, and lands.
    rig.board.setEnabled(true);
    rig.place(rig.player(), {2, 7.5}, {0, 1});
    rig.runUntil("landed");
    rig.run(2000);
    EXPECT_EQ(rig.count("clear"), 1);
}

TEST(Magnet, AFlightSpeedsUpAndEndsAfterFiveSeconds)
{
    FloatingObject gem;
    const Point farAway(1000, 0);
    gem.update(2.5f, farAway);
    // The speed here is 2 + 23 * 0.25 = 7.75, so 2.5 s cover 19.375.
    EXPECT_EQ(gem.position, Point(2.5f * (2 + 23 * 0.25f), 0));
    // Exactly five seconds are not yet too long; the next update passes the limit and ends the
    // flight far from its target.
    gem.update(2.5f, farAway);
    EXPECT_FALSE(gem.hasArrived());
    gem.update(0.01f, farAway);
    EXPECT_TRUE(gem.hasArrived());

    FloatingObject onTarget;
    onTarget.update(0.01f, onTarget.position);
    EXPECT_TRUE(onTarget.hasArrived());
}
