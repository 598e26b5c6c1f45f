// What touches what, and the two ways in which a level ends.

#include "Game/board/PlayBoard.h"

#include <algorithm>
#include <limits>

namespace {

// Manhattan distances, in cells.
constexpr float MISSILE_REACH = 0.5f;
constexpr float TOUCH_REACH = 0.45f;
constexpr float MAGNET_REACH = 2.5f;

constexpr int BANISHMENT_MS = 5000;
constexpr int RUNE_MS = 5000;
constexpr int GRACE_AFTER_SHIELD_MS = 2000;
constexpr int FOR_GOOD_MS = std::numeric_limits<int>::max();

// An item type without a row here gives no buff when taken, though takeItem still reports it
// through onTakeItem.
constexpr std::pair<ItemType, BuffType> RUNES[] = {
    {ITEM_HASTE, BUFF_HASTE},   {ITEM_INVISIBLE, BUFF_INVISIBLE}, {ITEM_INVINCIBLE, BUFF_INVINCIBLE},
    {ITEM_SHIELD, BUFF_SHIELD}, {ITEM_CANNON, BUFF_CANNON},       {ITEM_MINE, BUFF_MINE},
    {ITEM_MAGNET, BUFF_MAGNET},
};

} // namespace

void PlayBoard::detectCollision()
{
    // Missiles are dealt with first, so that an enemy hit in this frame is already banished when
    // contact with the player is tested.
    banishEnemiesHitByMissiles();
    // Touching an enemy uses up the frame: nothing is collected or pulled, even when a buff saves
    // the player.
    if (CharacterObject* enemy = findTouchingEnemy())
        killPlayer(*enemy, true);
    else if (getPlayer().hasBuff(BUFF_MAGNET))
        pullByMagnet();
    else
        collectByTouch();
}

void PlayBoard::banishEnemiesHitByMissiles()
{
    // A hit does not remove the missile here, so one missile can banish several enemies in the
    // same frame.
    for (const MissileObject& missile : getPlayer().missiles) {
        for (CharacterObject& character : characters) {
            if (character.id != playerIdx &&
                missile.position.manhattanDist(character.position) < MISSILE_REACH)
                banishEnemy(character);
        }
    }
}

/// While a bridge turns, nobody touches anybody.
CharacterObject* PlayBoard::findTouchingEnemy()
{
    if (dead || rotatingBridge != NO_BRIDGE)
        return nullptr;

    const Point& playerPosition = getPlayer().position;
    // The first match in list order is returned, which need not be the nearest enemy.
    for (CharacterObject& character : characters) {
        if (character.id != playerIdx && !character.hasBuff(BUFF_BANISHED) &&
            playerPosition.manhattanDist(character.position) < TOUCH_REACH)
            return &character;
    }
    return nullptr;
}

/// A hit on the player, which kills unless a buff protects it or the level is already won.
void PlayBoard::killPlayer(CharacterObject& killer, bool byContact)
{
    CharacterObject& player = getPlayer();
    // Invisibility is tested before the other buffs, so a shield is not spent on hits that land
    // during the grace time.
    if (dead || cleared || player.hasBuff(BUFF_INVISIBLE))
        return;

    if (player.hasBuff(BUFF_INVINCIBLE)) {
        // A strike from afar does not harm an invincible player either, but only an enemy that
        // touches the player is banished for it.
        if (byContact)
            banishEnemy(killer);
    } else if (player.hasBuff(BUFF_SHIELD)) {
        // The shield takes one hit. Without the 2000 ms of invisibility that follow, an enemy
        // still within reach would kill on the next frame.
        player.removeBuff(BUFF_SHIELD);
        onBuffExpired(player, BUFF_SHIELD);
        attachBuff(player, BUFF_INVISIBLE, GRACE_AFTER_SHIELD_MS);
    } else {
        dead = true;
        enabled = true;
        onPlayerKilled(killer);
        player.setBuff(BUFF_HALT, FOR_GOOD_MS);
    }
}

void PlayBoard::banishEnemy(CharacterObject& enemy)
{
    attachBuff(enemy, BUFF_BANISHED, BANISHMENT_MS);
}

/// One gem that the player can reach; not always the nearest.
std::optional<PlayBoard::Point> PlayBoard::removeGemWithin(float reach)
{
    const Point& playerPosition = getPlayer().position;
    const auto gem = std::ranges::find_if(
        gems, [&](const Point& place) { return playerPosition.manhattanDist(place) <= reach; });
    if (gem == gems.end())
        return std::nullopt;
    // The place is copied out because erasing the gem invalidates the iterator.
    const Point place = *gem;
    gems.erase(gem);
    return place;
}

bool PlayBoard::isWithinReach(const ItemObject& item, float reach) const
{
    return item.active && getPlayer().position.manhattanDist(item.position) <= reach;
}

/// At most one gem a frame, but every item.
void PlayBoard::collectByTouch()
{
    if (const auto gem = removeGemWithin(TOUCH_REACH)) {
        onGemTaken(*gem);
        clearIfNothingIsLeft();
    }
    for (ItemObject& item : items) {
        if (isWithinReach(item, TOUCH_REACH)) {
            // An inactive item fails isWithinReach, so it is not taken again on the next frame.
            item.active = false;
            takeItem(item);
        }
    }
}

/// At most one gem and one item a frame.
void PlayBoard::pullByMagnet()
{
    // A gem in flight has left `gems` but sits in `floatingObjects`. The level ends only when both
    // are empty, so it cannot end before the gem lands.
    if (const auto gem = removeGemWithin(MAGNET_REACH))
        launch({.type = FLOATING_GEM, .position = *gem, .start = *gem});

    const auto item = std::ranges::find_if(
        items, [this](const ItemObject& candidate) { return isWithinReach(candidate, MAGNET_REACH); });
    if (item != items.end()) {
        item->active = false;
        launch({.type = FLOATING_ITEM,
                .position = item->position,
                .start = item->position,
                .itemIndex = item->id});
    }
}

void PlayBoard::launch(const FloatingObject& object)
{
    onFloatingObjectAdded(floatingObjects[object.hash()] = object);
}

/// At most one object lands in a frame; those after it do not even move.
void PlayBoard::updateFloatingObjects(float dt)
{
    for (auto& [key, object] : floatingObjects) {
        object.update(dt, getPlayer().position);
        // Landing erases the object from the map being walked, so the loop must not go on
        // afterwards.
        if (object.hasArrived())
            return land(object);
    }
}

void PlayBoard::land(const FloatingObject& object)
{
    if (object.type == FLOATING_GEM)
        onGemTaken(object.start);
    else
        takeItem(items.at(object.itemIndex));

    // `object` refers to an entry of the map, so the key is read first and nothing uses `object`
    // after the erase. The check for the end comes last, or the landed object would still count as
    // in flight.
    const long long key = object.hash();
    onFloatingObjectRemoved(key, object.type);
    floatingObjects.erase(key);
    clearIfNothingIsLeft();
}

void PlayBoard::takeItem(ItemObject& item)
{
    handleRuneEffect(item.type);
    onTakeItem(item);
}

void PlayBoard::handleRuneEffect(ItemType type)
{
    for (const auto& [rune, buff] : RUNES) {
        if (rune == type)
            attachBuff(getPlayer(), buff, RUNE_MS);
    }
}

void PlayBoard::clearIfNothingIsLeft()
{
    // Items still lying on the board do not hold the level open. Once `cleared` is set, later
    // calls do nothing, so the end is reported once.
    if (cleared || !gems.empty() || !floatingObjects.empty())
        return;
    cleared = true;
    onLevelClear();
    enabled = false;
}
