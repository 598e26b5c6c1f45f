// The pictures of what lies on the board. All art of characters faces down.

#include "Game/play/PlayScene.h"

#include "Game/framework/Motion.h"
#include "LibSxkit/InteractiveNode.h"
#include "engine/scene/Sprite.h"
#include "plib/Error.h"
#include "plib/Format.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using plib::make_str;
using namespace motion;
namespace act = engine::act;

/// The player's three mouths, of which one shows at a time.
struct PlayScene::Mouth {
    // The three are children of the player's body and not owned here. A copy of the struct points
    // to the same nodes, and is of use only as long as they exist.
    Node* resting = nullptr;
    Node* chewing = nullptr;
    Node* open = nullptr;

    // Compares pointers, so `shown` must be one of the three; anything else hides them all.
    void show(const Node* shown) const
    {
        for (Node* look : {resting, chewing, open})
            look->setVisible(look == shown);
    }
};

namespace {

/// The paths reach one cell beyond the board on either side.
constexpr PlayBoard::Point PATH_MARGIN{1, 0};
// One extra column on the left and one on the right, but no extra rows.
constexpr PlayBoard::Point PATH_CELLS{BOARD_COLS + 2 * PATH_MARGIN.x, BOARD_ROWS};

/// By `GlowSpriteKind`.
constexpr std::array GLOW_FRAMES{"glow_linear.png",  "glow_round.png",   "glow_frontier.png",
                                 "glow_curved2.png", "glow_curved3.png", "glow_curved4.png"};
/// By `PathSpriteKind`; "%0" is a piece's direction, and "%1" and "%2" the shapes of its sides.
constexpr std::array PATH_FRAMES{"path_linear%0%1%2.png", "path_half%0.png", "path_curved%0.png"};
// Indexed like `PATH_FRAMES`, so both must keep the same order; these names use only the
// direction.
constexpr std::array ROUTE_FRAMES{"route_linear%0.png", "route_half%0.png", "route_curved%0.png"};

constexpr Vec2 BRIDGE_BARS[] = {{1, 39}, {1, -37}};

constexpr const char* PLAYER_BODY = "char_player0.png";
constexpr const char* PLAYER_RESTING_MOUTH = "char_player0_a2.png";
constexpr Vec2 MOUTH_OFFSET{0, -32};
constexpr long long EATING_MS = 300;

// `std::ssize` is signed, so it compares with an `int` directly. For the six glow frames, kinds 0
// to 5 pass and -1 and 6 do not.
template <class Table>
bool hasEntry(const Table& table, int kind)
{
    return kind >= 0 && kind < std::ssize(table);
}

void placeGlow(Node* sprite, const GlowSpriteInfo& glow)
{
    // Directions count anticlockwise and rotation clockwise: direction 1 gives 270, and direction
    // 0 gives 360, which is no turn at all. The last curved kind is left as drawn.
    if (glow.kind != GLOW_SPRITE_CURVED4)
        sprite->setRotation(static_cast<float>((4 - glow.direction()) * 90));
    if (glow.kind == GLOW_SPRITE_ROUND && glow.flip() != 0)
        sprite->setScaleY(-1);
}

Node* createBridgeLook(const char* glowFrame, const char* barFrame)
{
    Node* look = Node::create();
    addSprite(look, glowFrame)->setRotation(90);
    for (const Vec2 position : BRIDGE_BARS)
        addSprite(look, barFrame, position);
    return look;
}

// One side grows by the factor by which the other shrinks, so the area stays the same. `scaleTo`
// sets absolute values, which is why `CHARACTER_SCALE` has to be part of them.
engine::Action breathing()
{
    constexpr float WIDE = PlayScene::CHARACTER_SCALE * 1.05f;
    constexpr float NARROW = PlayScene::CHARACTER_SCALE / 1.05f;
    return loop({act::scaleTo(0.2f, WIDE, NARROW), act::scaleTo(0.2f, NARROW, WIDE)});
}

// A flash takes 0.25 s, so a round lasts `before` + `after` + 0.65 s. Two lights with the same sum
// stay in step: the walker's, 0.70 + 0.15 and 0.75 + 0.10, both take 1.5 s, and the second always
// follows 0.05 s after the first.
engine::Action doubleFlash(float before, float after)
{
    const auto flash = act::sequence({act::fadeIn(0.05f), act::wait(0.15f), act::fadeOut(0.05f)});
    return loop({act::wait(before), flash, act::wait(0.15f), flash, act::wait(after)});
}

engine::Action pulse()
{
    return loop({act::fadeIn(0.75f), act::fadeOut(0.75f), act::wait(0.75f)});
}

/// A part that is seen only when `light` shows it.
Node* addLight(Node* body, const char* frameName, Vec2 offset, engine::Action light)
{
    Node* part = addSpriteAtCenter(body, frameName, offset);
    // The loops begin with a wait or a fade-in, so the part has to start out hidden.
    part->setOpacity(0);
    part->runAction(std::move(light));
    return part;
}

void addFrostHalo(Node* root)
{
    constexpr float SMALL = 0.15f;
    // Fading and scaling both take 3.75 s a round and must stay equal. The halo grows for the 2.5
    // s in which it is seen, and shrinks back during the 1.25 s in which it is not.
    Node* halo = addLight(root, "char_enemy10_a1.png", {},
                          loop({act::fadeIn(1.25f), act::fadeOut(1.25f), act::wait(1.25f)}));
    halo->setScale(SMALL);
    halo->runAction(loop({act::scaleTo(2.5f, 0.6f), act::scaleTo(1.25f, SMALL)}));
}

Node* createEnemyNode(const CharacterObject& enemy)
{
    Node* root = Node::create();
    // Set on the root, so that the body and whatever lies beside it breathe together.
    root->runAction(breathing());
    const auto addBody = [&] {
        // A walker with `lev` 1 gets "char_enemy0_1.png". The number is the distance from
        // `CHAR_WALKER`, so reordering the types would mix up the pictures.
        return addSprite(root, make_str("char_enemy%0_%1.png", enemy.type - CHAR_WALKER, enemy.lev));
    };

    switch (enemy.type) {
    case CHAR_WALKER: {
        Node* body = addBody();
        addLight(body, "char_enemy0_a0.png", {0, -7}, doubleFlash(0.70f, 0.15f));
        addLight(body, "char_enemy0_a1.png", {0, -7}, doubleFlash(0.75f, 0.10f));
        return root;
    }
    case CHAR_PHANTOM:
        addBody();
        return root;
    case CHAR_LINE_ATTACKER: {
        Node* body = addBody();
        for (const char* frameName : {"char_enemy2_a0.png", "char_enemy2_a1.png"})
            addLight(body, frameName, {0, -12}, pulse());
        return root;
    }
    case CHAR_RUNNER:
    case CHAR_BRIDGE_TURNER:
        // Added before the body, so that it lies behind it; the same goes for the freezer's halo.
        addSprite(root, "ani_accel_a1.png", {-2, 22})->setScale(1.1f, 0.9f);
        addBody();
        return root;
    case CHAR_TURNER: {
        Node* body = addBody();
        for (const char* frameName : {"char_enemy6_a0.png", "char_enemy6_a1.png"})
            addLight(body, frameName, {0, 40}, pulse())->setScale(0.5f);
        return root;
    }
    case CHAR_FREEZER:
        addFrostHalo(root);
        addBody();
        return root;
    default:
        // A new type of enemy needs a case above, even if its body needs nothing beside it.
        throw plib::error("PlayScene::addCharacterNode() Type is not valid.");
    }
}

Node* createStarNode()
{
    constexpr float PERIOD = 1 / 1.1f;
    constexpr float STEP = 0.07f;
    Node* star = Sprite::createFromFrame("item_star.png");
    // The wait fills up what the bounce leaves of the period, about 0.91 s. At 0.07 s a step there
    // is room for 12 steps; with 13 the wait would be negative.
    star->runAction(loop({act::wait(PERIOD - BOUNCE_STEPS * STEP), bounce(STEP)}));
    return star;
}

} // namespace

// Draws paths and glows into one node. A kind without a picture is left out here, whereas
// `createRouteNode` throws.
Node* PlayScene::createPathNode(const PlayBoard& board)
{
    const Vec2 extent = toSpritePos(PATH_CELLS);
    Node* node = sxlib::createPlaceHolder({extent.x, extent.y});

    for (const PathSpriteInfo& piece : board.getPathPoints()) {
        if (hasEntry(PATH_FRAMES, piece.kind))
            addSprite(node,
                      make_str(PATH_FRAMES[piece.kind], piece.direction(), piece.type0(), piece.type1()),
                      toSpritePos(piece.point + PATH_MARGIN));
    }
    // The glows are added after the paths, so they lie on top of them. The margin shifts both
    // alike: column -1 of the board becomes column 0 of the node.
    for (const GlowSpriteInfo& glow : board.getGlowPoints()) {
        if (hasEntry(GLOW_FRAMES, glow.kind))
            placeGlow(addSprite(node, GLOW_FRAMES[glow.kind], toSpritePos(glow.point + PATH_MARGIN)), glow);
    }
    return node;
}

Node* PlayScene::createRouteNode(const PathSpriteInfo& piece)
{
    if (!hasEntry(ROUTE_FRAMES, piece.kind))
        throw plib::error("PlayBoard.onBridgeRouteChanged: other sprite types not implemented.");
    return Sprite::createFromFrame(make_str(ROUTE_FRAMES[piece.kind], piece.direction()));
}

// Both looks are always there, one over the other, and `showFocus` only switches between them. A
// new bridge starts with the unfocused one.
Node* PlayScene::createBridgeNode(const BridgeObject* bridge)
{
    Node* root = Node::create();
    root->addChild(createBridgeLook("eff_bridge_off.png", "bridge_off.png"), 0, TAG_LOOK_OFF);
    root->addChild(createBridgeLook("eff_bridge_on.png", "bridge_on.png"), 0, TAG_LOOK_ON);
    root->findChild(TAG_LOOK_ON)->setVisible(false);
    root->setRotation(restingRotationOf(*bridge));
    return root;
}

// Used for a new bridge and again at the end of a turn, so that both agree on how the art lies.
float PlayScene::restingRotationOf(const BridgeObject& bridge)
{
    return bridge.orientation == BridgeObject::TOP_AND_BOTTOM_OPEN ? 0 : 90;
}

Node* PlayScene::createItemNode(const ItemObject& item)
{
    switch (item.type) {
    case ITEM_STAR:
        return createStarNode();
    case ITEM_INVISIBLE:
        return Sprite::createFromFrame("obj_invisible.png");
    case ITEM_INVINCIBLE:
        return Sprite::createFromFrame("obj_invincible.png");
    case ITEM_SHIELD:
        return Sprite::createFromFrame("obj_shield.png");
    case ITEM_CANNON:
        return Sprite::createFromFrame("obj_cannon.png");
    default:
        throw plib::error("PlayScene::addItemNode() Not implemented type.");
    }
}

engine::RadialTimer* PlayScene::createItemTimer()
{
    auto* timer = engine::RadialTimer::create("eff_star.png");
    // Starts full; `mirrorItemTimers` then lowers it to the share of the lifetime that is left.
    timer->setPercentage(100);
    return timer;
}

Node* PlayScene::createCharacterNode(const CharacterObject& character)
{
    // Relies on the player types following one another in the enumeration, with `CHAR_PLAYER`
    // first.
    if (character.type > CHAR_PLAYER && character.type <= CHAR_PLAYER_4)
        throw plib::error("PlayScene::addCharacterNode() Other players not implemented.");

    Node* node = character.type == CHAR_PLAYER ? createPlayerNode() : createEnemyNode(character);
    node->setRotation(rotationOf(character));
    return node;
}

float PlayScene::rotationOf(const CharacterObject& character)
{
    // Heading right, up, left and down.
    constexpr std::array<float, 4> ROTATIONS{-90, 180, 90, 0};
    // Rounds the angle to quarter turns, from -2 to 2. Negative ones are moved up by 4: heading
    // down gives -1, so index 3 and rotation 0, and -2 becomes 2, which is left.
    const int quarters = plib::fround(character.direction.angle() / (PI / 2));
    return ROTATIONS.at(quarters < 0 ? quarters + 4 : quarters);
}

Node* PlayScene::createPlayerNode()
{
    // Must be an `InteractiveNode`, since `onGemTaken` casts the player's node to one.
    auto* root = InteractiveNode::create();
    Node* body = addSprite(root, PLAYER_BODY);
    // Here the body breathes and not the root, so the root keeps its own scale. Lights and mouths
    // are children of the body and breathe with it.
    body->runAction(breathing());
    addLight(body, "char_player0_a0.png", {}, doubleFlash(0.65f, 0.15f));
    addLight(body, "char_player0_a1.png", {}, doubleFlash(0.70f, 0.10f));

    // The order of the pictures is that of the fields: resting, chewing, open.
    const Mouth mouth{addSpriteAtCenter(body, PLAYER_RESTING_MOUTH, MOUTH_OFFSET),
                      addSpriteAtCenter(body, "char_player0_a3.png", MOUTH_OFFSET),
                      addSpriteAtCenter(body, "char_player0_a4.png", MOUTH_OFFSET)};
    mouth.show(mouth.resting);
    // The struct is captured by value, because this local one is gone by the time a gem is eaten.
    root->addFunc(FUNC_EAT,
                  [this, mouth](InteractiveNode* player, auto) { playPlayerEatReaction(player, mouth); });
    return root;
}

// A still picture with the resting mouth, without lights or breathing, turned as the player is at
// this moment. It has no parent yet; the caller has to add it.
Node* PlayScene::createPlayerCopy() const
{
    Node* copy = Sprite::createFromFrame(PLAYER_BODY);
    copy->setRotation(getPlayerNode()->getRotation());
    addSpriteAtCenter(copy, PLAYER_RESTING_MOUTH, MOUTH_OFFSET);
    return copy;
}

void PlayScene::playPlayerEatReaction(Node* player, const Mouth& mouth)
{
    // Gems that follow each other quickly share one bite.
    if (!mouth.resting->isVisible())
        return;

    // Hides the resting mouth at once, which is what makes the check above turn away further gems.
    mouth.show(mouth.open);
    // The mouth is open for 150 ms and chews for another 150; then the resting one returns and
    // allows the next bite. Both lambdas copy `mouth`, since the reference need not outlast this
    // call.
    animate(
        player, EATING_MS, [mouth](Node*, float p) { mouth.show(p > 0.5f ? mouth.chewing : mouth.open); },
        [mouth] { mouth.show(mouth.resting); });
}
