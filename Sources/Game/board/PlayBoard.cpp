/*
 * Runs the board's frame. Frozen bridges thaw first, then the characters act and move, a running
 * bridge turn advances, and flying objects, items and missiles are updated, so that collisions are
 * judged on where everything ended up. Within its own step a character passes through buffs,
 * triggers and movement in that order, and a bridge turn or a buff can cut this short.
 */
#include "Game/board/PlayBoard.h"

#include "LibSxkit/GameClock.h"

namespace {

// One generic lambda fits every signature, as these callbacks all return void. An empty
// `std::function` would throw when called.
template <typename... Callbacks>
void bindToNothing(Callbacks&... callbacks)
{
    ((callbacks = [](auto&&...) {}), ...);
}

} // namespace

void PlayBoard::ignoreEvents()
{
    bindToNothing(onPlayerKilled, onLevelClear, onGemTaken, onTakeItem, onItemExpired, onTriggeredEvent,
                  onCharacterDirectionChanged, onBridgeRotateBegin, onBridgeRotateEnd, onCharacterEnterBridge,
                  onCharacterLeaveBridge, onBuffAttached, onBuffExpired, onMissileAdded, onMissileRemoved,
                  onFloatingObjectAdded, onFloatingObjectRemoved);
    // Without a listener the route's pieces are not even made.
    onBridgeRouteChanged = nullptr;
}

void PlayBoard::setEnabled(bool on)
{
    enabled = on;
    lastUpdateTime = sxlib::GameClock::getGameTime();
}

void PlayBoard::update(float dt)
{
    if (!enabled)
        return;

    const long long now = sxlib::GameClock::getGameTime();
    thawBridges(dt);
    for (CharacterObject& character : characters)
        updateCharacter(character, now, dt);
    // Riders released here have already sat out this frame, so their short halt starts counting
    // down in the next.
    updateBridgeTurn(now);
    updateFloatingObjects(dt);
    updateItems(dt);
    for (const int id : getPlayer().updateMissiles(dt))
        onMissileRemoved(id);
    detectCollision();
    lastUpdateTime = now;
}

void PlayBoard::updateCharacter(CharacterObject& character, long long now, float dt)
{
    // A rider's buffs stand still as well until the turn ends.
    if (isCharacterRotating(character.id))
        return;

    // Must precede the check below, or a halt would never run out.
    for (const BuffType buff : character.updateBuffs(dt))
        onBuffExpired(character, buff);
    if (character.hasBuff(BUFF_BANISHED) || character.hasBuff(BUFF_HALT))
        return;

    for (TriggerInfo& action : character.triggers)
        trigger(now, character, action);
    // A bridge turner may just have become a rider, and must not run off its bridge.
    if (!character.hasBuff(BUFF_CHARGE) && !isCharacterRotating(character.id))
        move(character, dt);
}

void PlayBoard::updateItems(float dt)
{
    for (ItemObject& item : items) {
        if (!item.active || item.lifetime <= 0)
            continue;
        item.remaining -= dt;
        // With 0.5 s left and frames of 0.25 s, the item reaches 0 on the second and expires on
        // the third.
        if (item.remaining < 0) {
            item.active = false;
            onItemExpired(item);
        }
    }
}

void PlayBoard::attachBuff(CharacterObject& character, BuffType buff, int ms)
{
    // Read before `setBuff`, which would make it true for a new buff too.
    const bool hadBefore = character.hasBuff(buff);
    character.setBuff(buff, ms);
    onBuffAttached(character, buff, hadBefore);
}
