// What stars, runes and enemies show, and that it goes away again.

#include "Game/play/PlayRig.h"

#include "engine/scene/Shape.h"

using namespace test;
using namespace testing;
using engine::Node;
using engine::Vec2;

namespace {

/// Every enemy that has a picture, and stars of both kinds.
constexpr std::string_view CROWDED_LEVEL = R"(
    .   +-P>+---+-*-+-4-+   +---+---+-W>+---+---+   +---+---+-L>+---+
        |                 H                       H                 |
    .   +   +---+---+---+   +---+   +---+---+---+   +---+---+---+   +
        |   |                   |   |                           |   |
    .   +   +---+---+---+---+   +   +---+<G-+---+---+---+---+   +   +
        |                   |   |                           |   |   9
    .   +---+---+---+---+   +   +-F>+---+   +---+<B-+---+---+   +   +
                        |   |             =                     |   |
    .   .   .   .   .   +   +   +---+---+   +---+---+---+---+   +   +
                        |   |   |                           |   Tv  |
    .   .   .   .   .   +---+   +---+---+---+-R>+---+---+---+   +---+)";

// Besides playing drawn levels, these tests hand the board buffs and events directly, so an effect
// can be checked at a known moment instead of when the enemy happens to cause it.
class Effect : public PlayRig {
protected:
    /// Plays a level with one enemy, which circles on a loop of its own and on other rows than the player.
    void playBeside(char enemyMark)
    {
        // The drawing must hold a '?' for the enemy's mark to replace. Without one, find() returns
        // npos and the index below is out of range.
        std::string drawing = R"(
            .   +-P>+   +---+
                |     H     |
            .   +---+   +---+

            .   .   .   .   .   .   .   .   +-?>+---+   +---+
                                            |         H     |
            .   .   .   .   .   .   .   .   +---+---+   +---+)";
        drawing[drawing.find('?')] = enemyMark;
        play(drawing);
    }

    // Works for two characters with the indices 0 and 1: a player at 0 gives 1, and a player at 1
    // gives 0. The board is asked again on every call, so the result also fits a newly opened
    // level.
    static const CharacterObject& enemy() { return board().getCharacter(1 - board().getPlayerIdx()); }

    /// Reports an action of the enemy as if it were of a kind that has no picture.
    static void trigger(CharacterType type, int phase, TriggerKind kind = TRIGGER_MAIN)
    {
        // A copy, so the board's own enemy keeps its type. The copy still has the enemy's id,
        // which is why the effects show on the real enemy's node.
        CharacterObject disguised = enemy();
        disguised.type = type;
        TriggerInfo action{.kind = kind};
        board().onTriggeredEvent(disguised, action, phase);
    }

    static void giveBuff(BuffType buff, int ms)
    {
        riggedBoard().attachBuff(riggedBoard().getPlayer(), buff, ms);
    }

    // The name is a prefix. With `showing` false, the wait lasts until no sprite whose name begins
    // so is left.
    bool waitFor(std::string_view image, bool showing = true)
    {
        return game.runUntil([&] { return (shown(image) > 0) == showing; }, 60'000);
    }

    // The layer must have a child, as back() of an empty list is undefined. A reference taken
    // earlier does not move on to a node that is added later.
    static const Node& newestIn(BoardLayer tag) { return *layer(tag).getChildren().back(); }
};

TEST_F(Effect, StarFliesToTheNextSlot)
{
    play(R"(
        .   +-P>+-*-+   +---+
            |         H     |
        .   +---+---+   +---+)");
    // The carrier has to be looked up while the star is on its way, because the result of find_if
    // is dereferenced without a check.
    ASSERT_TRUE(waitFor("ani_star_a1"));
    const auto& children = layer(LAYER_INTERFACE).getChildren();
    const Node* carrier = *std::ranges::find_if(
        children, [](const Node* child) { return Value(shownImages(*child), Contains("item_star.png")); });
    // The star lies halfway between columns 2 and 3 on row 7. With cells of 76 and an origin at
    // (21, 13), that is (211, 545), so the flight has not yet left the star's place.
    EXPECT_EQ(carrier->getPosition(), Vec2(21 + 2.5f * 76, 13 + 7 * 76));
    EXPECT_EQ(shown("item_star"), 1);

    ASSERT_TRUE(waitFor("ui_star_on"));
    // The first of three slots, at (1161.5, 707.5) on a screen of 1334 by 750. The other two still
    // show "ui_star_off" below.
    EXPECT_EQ(carrier->getPosition(), Vec2(1334 - 215 + 42.5f, 750 - 42.5f));
    game.run(2000);
    EXPECT_EQ(shown("ui_star_on"), 1);
    EXPECT_EQ(shown("ui_star_off"), 2);
    EXPECT_EQ(shown("item_star") + shown("ani_star"), 0);
    EXPECT_EQ(heard("snd_star_stamp.mp3"), 1);
    EXPECT_EQ(scene().getY(), 0);
}

TEST_F(Effect, TimedStarRunsDownAndGoes)
{
    play(R"(
        .   +-P>+   +---+
            |     H     2
        .   +---+   +---+)");
    game.run(500);
    const auto& effects = layer(LAYER_EFFECT).getChildren();
    // The star lasts 2 seconds, so after 500 ms there is 1500 / 2000 = 75 % left. The tolerance of
    // 1 takes up the length of a frame.
    EXPECT_NEAR(dynamic_cast<engine::RadialTimer&>(*effects.at(1)).getPercentage(), 75, 1);

    // At 2100 ms the ring has gone while the star's picture is still there; by 2600 ms that has
    // gone too. The star lies on the loop behind the unturned bridge, so it runs out without being
    // collected.
    game.run(1600);
    EXPECT_EQ(shown("eff_star"), 0);
    EXPECT_EQ(shown("item_star"), 1);
    game.run(500);
    EXPECT_EQ(shown("item_star"), 0);
    EXPECT_EQ(scene().getStars(), 0);
}

TEST_F(Effect, PlayerChewsOnAGem)
{
    play(ENDLESS_LEVEL);
    // The mouth is followed from a4 down to a2. The sum of 1 makes sure that each picture replaces
    // the one before instead of being drawn over it.
    for (const char* mouth : {"char_player0_a4", "char_player0_a3", "char_player0_a2"}) {
        ASSERT_TRUE(game.runUntil([&] { return shown(mouth) == 1; }, 500)) << mouth;
        EXPECT_EQ(shown("char_player0_a2") + shown("char_player0_a3") + shown("char_player0_a4"), 1);
    }
}

TEST_F(Effect, RunesVanishAndShowTheirBuffsForAWhile)
{
    play(R"(
        .   +-P>+-i-+-u-+   +---+
            |             H     |
        .   +---+-c-+-s-+   +---+)");
    const Node& player = nodeOf(board().getPlayer());
    const auto missiles = [] {
        // Missiles are told from the other nodes of the layer by their colour, so a change of that
        // colour must be made here too.
        return std::ranges::count(layer(LAYER_TOP).getChildren(), engine::Color{255, 160, 0},
                                  [](const Node* node) { return node->getColor(); });
    };
    EXPECT_EQ(shown("obj_"), 4);

    game.run(3500);
    EXPECT_EQ(shown("obj_"), 0);
    EXPECT_EQ(scene().getStars(), 0);
    EXPECT_EQ(player.getOpacity(), 128);
    EXPECT_TRUE(player.findChild(TAG_INVINCIBLE));
    EXPECT_EQ(shown("ani_shield.png"), 1);
    EXPECT_GT(missiles(), 0);
    EXPECT_EQ(missiles(), std::ssize(board().getPlayer().missiles));

    // The player still has this buff from a rune. Attaching it a second time must not leave a
    // TAG_INVINCIBLE child behind once both have run out.
    giveBuff(BUFF_INVINCIBLE, 100);
    game.run(12'000);
    EXPECT_EQ(player.getOpacity(), engine::OPAQUE);
    EXPECT_FALSE(player.findChild(TAG_INVINCIBLE));
    EXPECT_EQ(shown("ani_shield") + missiles(), 0);
}

TEST_F(Effect, MagnetPullsGemsAndATimedStarWithItsRing)
{
    play(R"(
        .   +-P>+   +-9-+---+---+---+
            |     H                 |
        .   +---+   +---+---+---+---+)");
    const Node& ring = *layer(LAYER_EFFECT).getChildren().at(1);
    const Node& star = *layer(LAYER_ITEM).getChildren().back();
    // Copied by value, since the star's own position is about to change. The references to ring
    // and star are used only up to the next long run, by whose end the star has been collected.
    const Vec2 home = star.getPosition();

    giveBuff(BUFF_MAGNET, 3000);
    ASSERT_TRUE(game.runUntil([&] { return star.getPosition() != home; }));
    EXPECT_EQ(ring.getPosition(), star.getPosition());
    EXPECT_EQ(shown("ani_magnet0"), 1);

    game.run(6000);
    EXPECT_EQ(scene().getStars(), 1);
    EXPECT_EQ(shown("gem.png"), std::ssize(board().getGems()));
    EXPECT_EQ(shown("ani_magnet") + shown("eff_star"), 0);
}

TEST_F(Effect, PhantomFadesAndBanishedEnemyHides)
{
    playBeside('G');
    EXPECT_EQ(nodeOf(enemy()).getOpacity(), engine::OPAQUE);
    game.run(600);
    // The fade is on the enemy's first child, whereas the check before it reads the node itself.
    EXPECT_EQ(nodeOf(enemy()).getChildren().front()->getOpacity(), 0);

    // enemy() is const, so the character that takes the buff is fetched again by its id. The
    // picture has to hide at once, without a frame in between, and be back 600 ms later, after the
    // buff's 500 ms.
    riggedBoard().attachBuff(riggedBoard().getCharacter(enemy().id), BUFF_BANISHED, 500);
    EXPECT_EQ(shown("char_enemy1_0"), 0);
    game.run(600);
    EXPECT_EQ(shown("char_enemy1_0"), 1);
}

TEST_F(Effect, LaserWarnsAndThenFiresAlongTheAttackersHeading)
{
    playBeside('L');
    for (const bool horizontal : {true, false}) {
        // The enemy circles, so sooner or later it charges on a horizontal stretch as well as on a
        // vertical one. The long limit leaves it many rounds for that.
        ASSERT_TRUE(game.runUntil(
            [&] { return enemy().hasBuff(BUFF_CHARGE) && (enemy().direction.y == 0) == horizontal; },
            600'000));
        const Node& warning = newestIn(LAYER_TOP);
        const Vec2 along = warning.getTransform().xAxis;
        // The warning must lie exactly on the attacker's row or column, so the gap across the
        // heading is 0, while the gap along it may be anything.
        const Vec2 gap = warning.getPosition() - nodeOf(enemy()).getPosition();
        EXPECT_NEAR(horizontal ? along.y : along.x, 0, 0.001);
        EXPECT_EQ(horizontal ? gap.y : gap.x, 0);
        EXPECT_EQ(shown("ani_laser_p1"), 144);

        ASSERT_TRUE(waitFor("ani_laser", false));
        game.run(100);
        // The beam is 100 longer than the screen is wide (1334). It is looked up anew, because the
        // newest node is no longer the warning.
        EXPECT_EQ(newestIn(LAYER_TOP).getSize(), engine::Size(1434, 88));
        EXPECT_NEAR(newestIn(LAYER_TOP).getScaleY(), 1, 0.05);
    }
}

TEST_F(Effect, TurnerFacesItsNewWayAfterItsAlert)
{
    playBeside('T');
    // The first round lets the enemy turn by itself. The second reports a change of direction
    // during the alert, which must not spoil the way it faces afterwards.
    for (const bool carried : {false, true}) {
        ASSERT_TRUE(waitFor("ani_alert"));
        EXPECT_TRUE(enemy().hasBuff(BUFF_HALT));
        // What the board reports when a bridge turns under the waiting enemy.
        if (carried)
            board().onCharacterDirectionChanged(enemy().id);
        ASSERT_TRUE(waitFor("ani_alert", false));
        // An unrotated character looks down, so {0, -1} is turned by the node's transform. For
        // unit vectors, a product above 0.7 means that picture and heading are at most about 45
        // degrees apart.
        const Vec2 facing = nodeOf(enemy()).getTransform().applyToVector({0, -1});
        EXPECT_GT(facing.x * enemy().direction.x + facing.y * enemy().direction.y, 0.7f) << carried;
    }
}

TEST_F(Effect, FrostLiesOnTheBridgeAsLongAsItIsFrozen)
{
    playBeside('F');
    ASSERT_TRUE(waitFor("ani_freeze_a0"));
    // Read as soon as the frost appears, because the enemy walks on and its segment changes.
    const int bridge = board().getBridgeKey(enemy().segment);
    EXPECT_EQ(newestIn(LAYER_EFFECT).getPosition(),
              PlayScene::toSpritePos(board().getBridge(bridge)->centre));

    // The frost lies for about 4 seconds: it still shows at 3900 ms, and at 4050 ms the board
    // decides. Asking the board also covers a bridge that has been frozen anew by then.
    game.run(3900);
    EXPECT_EQ(shown("ani_freeze_a0"), 1);
    game.run(150);
    EXPECT_EQ(shown("ani_freeze_a0"), board().isBridgeFrozen(bridge) ? 1 : 0);
}

TEST_F(Effect, FastEnemiesLeaveAfterimagesAndTheirTurnsCount)
{
    playBeside('W');
    game.run(1000);
    EXPECT_EQ(shown("ani_accel_p0"), 0);

    playBeside('B');
    // Nothing here taps the rotate button, so the turn that is counted is the enemy's.
    ASSERT_TRUE(game.runUntil([] { return records().getBridgeRotateCount() == 1; }, 60'000));
    EXPECT_NEAR(shown("ani_accel_p0"), 10, 1);
}

TEST_F(Effect, RadiusStrikesWarnAndShowTheirDisc)
{
    playBeside('W');
    game.run(5000);
    const std::pair<CharacterType, engine::ColorF> strikes[] = {
        {CHAR_RADIUS_ATTACKER, {1, 1, 1, 0.5f}},
        {CHAR_DECEL_AURA, {0.5f, 0.5f, 0.5f, 0.5f}},
        {CHAR_CURSE_AURA, {1, 0, 1, 0.5f}},
    };
    for (const auto& [type, color] : strikes) {
        trigger(type, PHASE_BEGIN);
        EXPECT_THAT(shownTexts(scene()), ElementsAre("!"));
        trigger(type, PHASE_STRIKE);
        EXPECT_THAT(shownTexts(scene()), IsEmpty());
        EXPECT_EQ(dynamic_cast<const engine::Shape&>(newestIn(LAYER_TOP)).getFill(), color);
    }
    game.run(600);
    // Three discs were added one after another, so a single child left means that they do not pile
    // up.
    EXPECT_THAT(layer(LAYER_TOP).getChildren(), SizeIs(1));

    trigger(CHAR_TURNER_BRIDGE_TURNER, PHASE_BEGIN);
    EXPECT_EQ(shown("ani_alert"), 0);
    trigger(CHAR_TURNER_BRIDGE_TURNER, PHASE_BEGIN, TRIGGER_TURN_ABOUT);
    EXPECT_EQ(shown("ani_alert"), 2);
    trigger(CHAR_WARPER, PHASE_BEGIN);
    // The type is borrowed but the id is not, so it is the walker's own node that turns invisible.
    EXPECT_EQ(nodeOf(enemy()).getOpacity(), 0);
}

TEST_F(Effect, CurseSwapsTheButtonsWhileItLasts)
{
    const auto soundOfLeftButton = [this] {
        game.tap(REVERSE_BUTTON);
        return game.sounds().effects.back();
    };
    playBeside('W');
    // A strike changes nothing for a player without the curse. The same event swaps the buttons
    // once the buff is attached, and they swap back when its 100 ms are over.
    trigger(CHAR_CURSE_AURA, PHASE_STRIKE);
    EXPECT_EQ(soundOfLeftButton(), "snd_reverse.mp3");

    giveBuff(BUFF_CURSE, 100);
    trigger(CHAR_CURSE_AURA, PHASE_STRIKE);
    EXPECT_EQ(soundOfLeftButton(), "snd_rotate.mp3");

    game.run(500);
    EXPECT_EQ(soundOfLeftButton(), "snd_reverse.mp3");
}

TEST_F(Effect, BannerRingAndTestEmitterAreReadyForUse)
{
    playBeside('W');
    scene().playAnimationStart();
    game.run(700);
    EXPECT_EQ(shown("ani_start_"), 11);
    game.run(900);
    EXPECT_EQ(shown("ani_start_"), 0);

    const Node* ring = PlayScene::createParticleRing("gem.png", 30, 100, 20);
    ASSERT_THAT(ring->getChildren(), SizeIs(30));
    // A radius of 100 and a spread of 20 put the sprites between 100 and 120 from the centre,
    // which is 110 give or take 10.
    for (const Node* sprite : ring->getChildren())
        EXPECT_NEAR(std::hypot(sprite->getX(), sprite->getY()), 110, 10.01);

    scene().addChild(PlayScene::createParticleTest(), 0, 1);
    game.run(2000);
    EXPECT_TRUE(scene().findChild(1));
}

TEST_F(Effect, BackdropDriftsAndFlashesEvenBeforeTheStart)
{
    // Opened but not started, so the backdrop has to move during the intro. Children 0 to 2 are
    // the drifting fields, and 3 to 5 hold the flash of each.
    open(ENDLESS_LEVEL);
    const auto& strips = layer(LAYER_BACKGROUND).getChildren();
    const auto flashOf = [&](int field) { return strips.at(3 + field)->getChildren().front()->getOpacity(); };

    game.run(1500);
    EXPECT_THAT((std::array{flashOf(0), flashOf(1), flashOf(2)}), ElementsAre(255, 0, 0));
    game.run(4000);
    EXPECT_THAT((std::array{flashOf(0), flashOf(1), flashOf(2)}), ElementsAre(0, 0, Ge(254)));

    // The nearest field has started again after its 40 seconds.
    game.run(44'500);
    // 50 seconds have passed in all, so the nearest field is 10 seconds into its second run. At an
    // even pace, 1024 in 10 seconds makes 4096 in 40.
    EXPECT_NEAR(strips.at(0)->getX(), -1024, 1);
    EXPECT_NEAR(strips.at(2)->getX(), -512, 1);
}

TEST_F(Effect, CrowdedLevelDrawsInAtMost25Calls)
{
    play(CROWDED_LEVEL);
    // The buff outlasts the run. The loop also ends if the scene stops, and the check for stars
    // makes sure that the level was really played.
    giveBuff(BUFF_INVISIBLE, 600'000);
    int most = 0;
    for (int frame = 0; frame < 1800 && scene().isRunning(); ++frame) {
        if (frame % 200 == 100)
            game.tap(ROTATE_BUTTON);
        game.step();
        most = std::max(most, game.drawCalls());
    }
    EXPECT_GT(scene().getStars(), 0);
    EXPECT_LE(most, 25);
    RecordProperty("mostDrawCalls", most);
}

} // namespace
