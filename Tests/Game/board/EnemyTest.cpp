/*
 * Checks when special enemies act, what they hit or change, and how long they then wait. A `Duel`
 * keeps the player still while one enemy is placed, pinned or has its `triggers` set to bring an
 * action forward, and the event lines tell what it did. Random parts are checked by ranges or by
 * counting many trials.
 */
#include "Game/board/BoardRig.h"

#include "LibSxkit/GameClock.h"

using namespace testing;

namespace {

/// The player stands still in the left ring. One enemy starts at (5.5, 8) in the right one.
struct Duel : BoardRig {
    // The enemy is found as the other of two characters, so the drawing must hold no third. The
    // base class is built first, so the board is ready when the reference is bound.
    explicit Duel(char mark)
        : BoardRig(replaced(TWO_RINGS, "+   +---", std::string("+   +-") + mark + ">")),
          enemy(board.getCharacter(1 - board.getPlayerIdx()))
    {
        pin(player());
    }

    /// How long the enemy's action is put off from now.
    long long delay(int action = 0) const
    {
        return enemy.triggers[action].time - sxlib::GameClock::getGameTime();
    }

    CharacterObject& enemy;
};

} // namespace

TEST(Enemies, APhantomFadesByTheMillisecondWithThePlayersNearness)
{
    Duel duel('G');
    BoardRig::pin(duel.enemy);
    const int& visibility = duel.enemy.triggers[0].value;

    // Visibility falls by 1 a millisecond and stops at 0, where 300 - 400 would be below it. Near
    // the player it climbs at the same rate, up to 500.
    duel.run(200);
    EXPECT_EQ(visibility, 300);
    duel.run(400);
    EXPECT_EQ(visibility, 0);

    // 3.25 cells away is near. A pause does not count as a frame.
    duel.place(duel.player(), {2.25, 8}, {1, 0});
    duel.board.setEnabled(false);
    duel.run(300);
    duel.board.setEnabled(true);
    // Had the 300 ms of the pause counted, the value would be 400 here.
    duel.run(100);
    EXPECT_EQ(visibility, 100);
    duel.run(600);
    EXPECT_EQ(visibility, 500);
}

TEST(Enemies, StrikersArmAndHitWhatIsInReach1500MsLater)
{
    struct Case {
        char mark;
        Point enemyAt;
        Point enemyHeading;
        Point playerAt;
        Lines strike;
    };
    // The line attack reaches 0.25 to the side but not 0.3, and works behind the enemy too; in the
    // fourth row the player is abreast of it, not in its line. The radius attack hits at the root
    // of 2.25² + 1², about 2.46, and misses at 2.5. The last striker hits at a distance of 2, not
    // at 3.
    const Case cases[] = {
        {'L', {7.5, 8}, {1, 0}, {1, 7.75}, {"strike 514", "killed 514"}},
        {'L', {7.5, 8}, {1, 0}, {1, 7.7f}, {"strike 514"}},
        {'L', {4, 7.75}, {0, 1}, {3.75, 7}, {"strike 514", "killed 514"}},
        {'L', {8, 7.5}, {0, 1}, {1, 7.5}, {"strike 514"}},
        {'A', {5.5, 8}, {1, 0}, {3.25, 7}, {"strike 515", "killed 515"}},
        {'A', {5.75, 8}, {1, 0}, {3.25, 8}, {"strike 515"}},
        {'S', {5.5, 8}, {1, 0}, {3.5, 8}, {"buff 256 6 new", "strike 523"}},
        {'C', {5.5, 8}, {1, 0}, {3.5, 8}, {"buff 256 8 new", "strike 524"}},
        {'C', {5.5, 8}, {1, 0}, {2.5, 8}, {"strike 524"}},
    };
    for (const Case& attack : cases) {
        SCOPED_TRACE(attack.mark + PrintToString(attack.playerAt));
        Duel duel(attack.mark);
        BoardRig::pin(duel.enemy);
        duel.place(duel.enemy, attack.enemyAt, attack.enemyHeading);
        duel.place(duel.player(), attack.playerAt, {1, 0});

        duel.runUntil("act");
        duel.run(1490);
        EXPECT_EQ(duel.enemy.hasBuff(BUFF_CHARGE), attack.mark == 'L');
        // With earlier lines dropped, the list shows just the 150th frame after the arming, at
        // 1500 ms.
        duel.events.clear();
        duel.step();
        std::erase(duel.events, "unbuff 514 3");
        EXPECT_EQ(duel.events, attack.strike);
        EXPECT_THAT(duel.delay(), AllOf(Ge(0), Le(4000)));
        for (const auto& [buff, seconds] : duel.player().buffs)
            EXPECT_TRUE(buff == BUFF_HALT || std::abs(seconds - 5) < 0.02f) << "an aura lasts five seconds";
    }
}

TEST(Enemies, ActAsOftenAsTheirRollsAllow)
{
    // Of the 101 rolls, 40 arm a striker and 20 move the others.
    for (const auto& [mark, rolls] : {std::pair('A', 40), {'T', 20}, {'D', 20}, {'J', 20}}) {
        Duel duel(mark);
        BoardRig::pin(duel.enemy);
        for (int chance = 0; chance < 2020; ++chance) {
            // An action may move, turn or halt the enemy, so place, buffs and due time are set
            // anew for each trial.
            duel.place(duel.enemy, {7.5, 8}, {1, 0});
            duel.enemy.buffs.clear();
            duel.enemy.triggers[0] = {.time = sxlib::GameClock::getGameTime() - 1500};
            duel.step();
        }
        // In 2020 trials each of the 101 rolls comes 20 times on average, so 800 or 400 actions
        // are expected. The standard deviation is about 22 or 18, so 70 allows for more than
        // three.
        EXPECT_NEAR(duel.count("act"), rolls * 20, 70) << mark;
    }
}

TEST(Enemies, TurnersTurnOnAPlayerCloseBehind)
{
    struct Case {
        char mark;
        int action;
        Lines events;
        int leastDelay;
    };
    const Case cases[] = {
        {'T', 0, {"buff 518 1 new", "act 518"}, 500},
        {'X', 1, {"buff 520 1 new", "act 520"}, 500},
        {'D', 0, {"buff 519 1 new", "buff 519 4 new", "act 519"}, 1000},
    };
    for (const Case& turner : cases) {
        SCOPED_TRACE(turner.mark);
        Duel duel(turner.mark);
        BoardRig::pin(duel.enemy);
        duel.place(duel.enemy, {2.5, 8}, {1, 0});

        const long long wait = duel.delay(turner.action) + 1000;
        // The turn comes 1000 ms after the trigger's time, in the first frame at or past that
        // moment, hence up to 10 ms late.
        EXPECT_NEAR(duel.runUntil("act"), wait + 5, 5);
        EXPECT_EQ(duel.events, turner.events);
        EXPECT_EQ(duel.enemy.direction, Point(-1, 0));
        EXPECT_THAT(duel.delay(turner.action) - turner.leastDelay, AllOf(Ge(0), Le(3000)));
        EXPECT_NEAR(duel.runUntil("unbuff"), 500, 10);
        if (turner.mark == 'D') {
            EXPECT_NEAR(duel.runUntil("unbuff 519 4"), 500, 10) << "the dash outlasts the halt";
        }
    }
}

TEST(Enemies, AWarperComesBackTwoSegmentsBehindThePlayerUnlessItIsOnItsTrail)
{
    Duel duel('J');
    BoardRig::pin(duel.enemy);
    duel.runUntil("act");
    // Behind the player's segment lie (1, 7.5) and then (1.5, 7). Heading left from there follows
    // the player's trail, so the enemy does not warp again.
    EXPECT_EQ(duel.enemy.position, Point(1.5, 7));
    EXPECT_EQ(duel.enemy.direction, Point(-1, 0));
    EXPECT_THAT(duel.events, ElementsAre("buff 521 1 new", "act 521"));

    duel.run(120'000);
    EXPECT_EQ(duel.count("act"), 1);
}

TEST(Enemies, ABridgeTurnerLetsItsVisitsPassAndThenRidesTheBridge)
{
    Duel duel('B');
    duel.enemy.triggers[0] = {.time = sxlib::GameClock::getGameTime(), .value = 2};

    duel.runUntil("act");
    EXPECT_EQ(duel.count("enter 517"), 3);
    EXPECT_EQ(duel.board.getRotatingBridge(), 0);
    EXPECT_TRUE(duel.board.isCharacterRotating(duel.enemy.id));
    EXPECT_THAT(duel.enemy.triggers[0].value, AllOf(Ge(1), Le(4)));

    // The rings are one now, so the player is always ahead of it.
    duel.player().setBuff(BUFF_INVISIBLE, 100'000);
    duel.run(60'000);
    EXPECT_EQ(duel.count("turning"), 1);
}

TEST(Enemies, ABridgeTurnerLeavesAFrozenBridgeAlone)
{
    BoardRig rig(replaced(TWO_RINGS, "+   +---+---", "+   +<F-+<B-"));
    // The freezer walks ahead and has locked the bridge by the time the overdue turner enters.
    rig.find(CHAR_BRIDGE_TURNER).triggers[0] = {.time = -1000};
    rig.runUntil("enter 517");
    ASSERT_TRUE(rig.board.isBridgeFrozen(0));
    rig.runUntil("leave 517");

    EXPECT_EQ(rig.count("turning"), 0);
    EXPECT_GT(rig.find(CHAR_BRIDGE_TURNER).triggers[0].value, 0) << "the visit still counts";
}

TEST(Enemies, ABridgeTurnerDoesNotRunOffTheBridgeThatItHasJustTurned)
{
    Duel duel('B');
    duel.place(duel.enemy, {5, 7.98f}, {0, 1});
    // `place` does not set this, and the enemy must count as already on the bridge.
    duel.enemy.onBridge = true;
    duel.enemy.triggers[0] = {.time = -1000};
    duel.step();

    ASSERT_TRUE(duel.board.isCharacterRotating(duel.enemy.id));
    // Only 0.02 is left to the end of the side, about one frame's move, so a step taken after the
    // turn began would show here.
    EXPECT_EQ(duel.board.makeRotatingCharacterPos(duel.enemy.id), Point(5, 7.98f));
}
