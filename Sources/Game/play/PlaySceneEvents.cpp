// What the scene makes of the board's events while a level runs.

#include "Game/play/PlayScene.h"

#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Motion.h"
#include "LibSxkit/InteractiveNode.h"

#include <algorithm>
#include <functional>

using engine::Node;

namespace {

constexpr engine::Size MISSILE_SIZE{38, 38};
constexpr engine::Color MISSILE_COLOR{255, 160, 0};
constexpr engine::Size INVINCIBLE_SIZE{100, 100};
constexpr engine::Color INVINCIBLE_COLOR{255, 255, 0};

} // namespace

// Must run before the board is stepped for the scene to hear of anything. The handlers hold a
// plain `this`, so the board must not call them once the scene is gone.
void PlayScene::initEventHandlers()
{
    // Binds `this` as the first argument, so that a member function fits a callback that takes
    // only the remaining ones.
    const auto to = [this](auto handler) { return std::bind_front(handler, this); };

    // The board passes the character, but `onPlayerKilled` takes no argument, so a lambda drops
    // it.
    board.onPlayerKilled = [this](CharacterObject&) { onPlayerKilled(); };
    board.onLevelClear = to(&PlayScene::onLevelClear);
    board.onGemTaken = to(&PlayScene::onGemTaken);
    board.onTakeItem = to(&PlayScene::onTakeItem);
    board.onItemExpired = to(&PlayScene::onItemExpired);
    board.onTriggeredEvent = to(&PlayScene::onTriggeredEvent);
    board.onCharacterDirectionChanged = to(&PlayScene::onCharacterDirectionChanged);
    board.onBridgeRotateBegin = to(&PlayScene::onBridgeRotateBegin);
    board.onBridgeRotateEnd = to(&PlayScene::onBridgeRotateEnd);
    board.onCharacterEnterBridge = to(&PlayScene::onCharacterEnterBridge);
    board.onCharacterLeaveBridge = to(&PlayScene::onCharacterLeaveBridge);
    board.onBuffAttached = to(&PlayScene::onBuffAttached);
    board.onBuffExpired = to(&PlayScene::onBuffExpired);
    board.onMissileAdded = to(&PlayScene::onMissileAdded);
    board.onMissileRemoved = to(&PlayScene::onMissileRemoved);
    board.onFloatingObjectAdded = to(&PlayScene::onFloatingObjectAdded);
    board.onFloatingObjectRemoved = to(&PlayScene::onFloatingObjectRemoved);
    board.onBridgeRouteChanged = to(&PlayScene::onBridgeRouteChanged);
}

// `place` must be the key under which the gem's node is stored, and there must be such a node,
// since `at` throws without one.
void PlayScene::onGemTaken(const Point& place)
{
    playAnimationTakeGem(place);
    playSound("snd_takegem.mp3");
    // The map holds a bare pointer, so both steps are needed, in this order: out of the scene,
    // then out of the map. An entry left behind would still be found by its key.
    gemNodes.at(place.hash())->removeFromParent();
    gemNodes.erase(place.hash());

    LocalData::instance()->increaseCubicCount();
    // The data is saved here only when the check reports something, not for each gem.
    if (Helper::checkAchievements(ACHIEVEMENT_GEMS_100, ACHIEVEMENT_GEMS_5000))
        LocalData::instance()->save();
    // The cast holds because `createPlayerNode` builds the player as an `InteractiveNode`. The
    // call ends in `playPlayerEatReaction`, which ignores it while a bite is still going on.
    static_cast<InteractiveNode*>(getPlayerNode())->invokeFunc(FUNC_EAT, {});
}

void PlayScene::onTakeItem(const ItemObject& item)
{
    if (item.type == ITEM_STAR) {
        // A star for which there is no slot joins the last one, and counts for nothing.
        const int slot = std::min(stars.get(), STAR_SLOT_COUNT - 1);
        // Played while the item still has its node, which is removed at the end of this method.
        playAnimationTakeStar(item.id, slot);
        // Slots count from 0 and stars from 1: the first star goes to slot 0 and makes `stars` 1.
        // With all slots full, the last slot is used again and `stars` keeps its value.
        stars = slot + 1;
        playSound("snd_takestar.mp3");
        playSound("snd_star_move.mp3");
    }
    // Done for all types of item. What a buff looks like on the character is left to
    // `handleBuffAttached`.
    removeItemNode(item.id);
}

void PlayScene::onItemExpired(const ItemObject& item)
{
    // The node is released, not removed, since the animation still needs it.
    playAnimationDestoryStar(releaseItemNode(item.id));
}

void PlayScene::onTriggeredEvent(const CharacterObject& enemy, const TriggerInfo& action, int phase)
{
    handleTriggeredEvent(enemy, action, phase);
}

// Prepares what `mirrorBridges` needs in the frames that follow; the bridge is not turned here.
void PlayScene::onBridgeRotateBegin(int bridge)
{
    // Must be read before the picture starts to turn. `mirrorBridges` adds the whole angle so far
    // to this base: from 90, an angle of 30 shows 120. A base read halfway would count part of the
    // turn twice.
    turningBaseRotation = bridgeNodes.at(bridge)->getRotation();
    // Stays set after the turn has ended, until `mirrorBridges` has put the bridge in its resting
    // position.
    turningBridge = bridge;

    LocalData::instance()->increaseBridgeRotateCount();
    if (Helper::checkAchievements(ACHIEVEMENT_BRIDGES_10, ACHIEVEMENT_BRIDGES_1000))
        LocalData::instance()->save();
}

void PlayScene::onBridgeRotateEnd(int bridge)
{
    // The marker shows which way the focused bridge would turn next, which may differ after a
    // turn. Other bridges have no marker.
    if (bridge == board.getFocusedBridge())
        setFocusedBridgeEffect(bridge);
}

void PlayScene::onCharacterEnterBridge(const CharacterObject& character, const BridgeObject*)
{
    refreshMarkerFor(character);
}

void PlayScene::onCharacterLeaveBridge(const CharacterObject& character, const BridgeObject*)
{
    refreshMarkerFor(character);
}

/// Where the player is decides which bridge turns, and which way. The enemies have no say in it.
void PlayScene::refreshMarkerFor(const CharacterObject& character)
{
    if (character.id == board.getPlayerIdx())
        setFocusedBridgeEffect(board.getFocusedBridge());
}

void PlayScene::onBuffAttached(const CharacterObject& character, BuffType buff, bool hadBefore)
{
    handleBuffAttached(character, buff, hadBefore);
}

void PlayScene::onBuffExpired(const CharacterObject& character, BuffType buff)
{
    handleBuffExpired(character, buff);
}

void PlayScene::onMissileAdded(const MissileObject& missile)
{
    Node* node = sxlib::createRectangle(MISSILE_SIZE, MISSILE_COLOR, engine::OPAQUE);
    // `mirrorCharacters` looks up the missiles by id with `at`, so a missile must be entered here
    // before the next frame is mirrored.
    missileNodes.emplace(missile.id, addAt(getBoardLayer(LAYER_TOP), node, toSpritePos(missile.position)));
}

// By the next mirroring the board must no longer list this missile, or its id would be looked up
// in vain.
void PlayScene::onMissileRemoved(int id)
{
    missileNodes.at(id)->removeFromParent();
    missileNodes.erase(id);
}

// Replaces the whole route; an empty list just clears it. The order of the pieces is kept, because
// `shortenRoute` takes them from the back as the player reaches them.
void PlayScene::onBridgeRouteChanged(const std::vector<PathSpriteInfo>& pieces)
{
    clearRoute();
    for (const PathSpriteInfo& piece : pieces)
        routeSprites.push_back(
            addAt(getBoardLayer(LAYER_PATH), createRouteNode(piece), toSpritePos(piece.point)));
}

void PlayScene::clearRoute()
{
    for (Node* sprite : routeSprites)
        sprite->removeFromParent();
    // Without this, `shortenRoute` would go on using nodes that have left the scene.
    routeSprites.clear();
}

// Hiding and fading set a fixed state, so repeating them for a renewed buff changes nothing. What
// is added or started comes after the check of `hadBefore`.
void PlayScene::handleBuffAttached(const CharacterObject& character, BuffType buff, bool hadBefore)
{
    Node* node = characterNodes.at(character.id);
    if (buff == BUFF_BANISHED)
        node->setVisible(false);
    if (buff == BUFF_INVISIBLE)
        motion::setOpacity(node, motion::HALF_OPAQUE);
    // A renewed buff expires once. Without this return, a second invincibility would add a second
    // rectangle, while `handleBuffExpired` removes by tag a single time.
    if (hadBefore)
        return;

    if (buff == BUFF_INVINCIBLE)
        node->addChild(sxlib::createRectangle(INVINCIBLE_SIZE, INVINCIBLE_COLOR, motion::HALF_OPAQUE), 0,
                       TAG_INVINCIBLE);
    if (buff == BUFF_SHIELD)
        playAnimationShieldOn();
    if (buff == BUFF_MAGNET)
        playAnimationMagnetOn();
}

void PlayScene::handleBuffExpired(const CharacterObject& character, BuffType buff)
{
    Node* node = characterNodes.at(character.id);
    switch (buff) {
    case BUFF_BANISHED:
        return node->setVisible(true);
    case BUFF_CURSE:
        // The swap is switched on in `handleTriggeredEvent`, at the strike of a curse, and not in
        // `handleBuffAttached`.
        return setButtonSwap(false);
    case BUFF_INVISIBLE:
        return motion::setOpacity(node, engine::OPAQUE);
    case BUFF_INVINCIBLE:
        return node->removeChildByTag(TAG_INVINCIBLE);
    case BUFF_SHIELD:
        return playAnimationShieldOff();
    case BUFF_MAGNET:
        return playAnimationMagnetOff();
    default:
        return;
    }
}

// The type of the enemy picks the animation. Those that take `phase` are called for the warning
// and again for the strike; the others play in full at each call.
void PlayScene::handleTriggeredEvent(const CharacterObject& enemy, const TriggerInfo& action, int phase)
{
    Node* node = characterNodes.at(enemy.id);
    switch (enemy.type) {
    case CHAR_LINE_ATTACKER:
        return playAnimationAttackLinear(node, phase);
    case CHAR_RADIUS_ATTACKER:
        return playAnimationAttackRadius(node, phase);
    case CHAR_TURNER:
    case CHAR_DASHER:
        return playAnimationAlert(enemy.id);
    case CHAR_TURNER_BRIDGE_TURNER:
        // This enemy has other triggers too, and only turning about is announced by a bubble.
        if (action.kind == TRIGGER_TURN_ABOUT)
            playAnimationAlert(enemy.id);
        return;
    case CHAR_WARPER:
        return playAnimationWarp(node, enemy.direction);
    case CHAR_FREEZER: {
        // The enemy's segment must belong to a bridge here. The entry direction then serves as the
        // index of a corner, 0 to 3, from which the frost spreads.
        const int bridge = board.getBridgeKey(enemy.segment);
        return playAnimationFreezeBridge(bridge, board.getBridge(bridge)->getEntryDirection(enemy));
    }
    case CHAR_DECEL_AURA:
        return playAnimationDecelRadius(node, phase);
    case CHAR_CURSE_AURA:
        playAnimationCurseRadius(node, phase);
        // At the strike, the buff tells whether the player was caught. Asking again while the
        // curse lasts does no harm, since `setButtonSwap` sets fixed positions and does not
        // toggle.
        if (phase == PHASE_STRIKE && board.getPlayer().hasBuff(BUFF_CURSE))
            setButtonSwap(true);
        return;
    default:
        return;
    }
}
