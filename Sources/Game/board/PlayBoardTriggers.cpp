// The timed actions: what makes the enemies differ, and the player's firing.

#include "Game/board/PlayBoard.h"

#include "LibSxkit/GameClock.h"
#include "plib/Numeric.h"
#include "plib/Random.h"
#include "plib/Rect.h"

#include <algorithm>
#include <utility>

namespace {

// Times are in milliseconds and distances in cells. A "spread" is the most that chance adds to a wait.

constexpr unsigned FIRST_ACTION_SPREAD = 1500;
/// Every action rolls from 0 to this on every frame, whether it is due or not.
constexpr unsigned HIGHEST_ROLL = 100;

constexpr float PHANTOM_SIGHT = 3.5f;

// Attackers and auras arm, and strike one wait later.
constexpr int STRIKER_WAIT = 1500;
constexpr unsigned STRIKER_SPREAD = 4000;
// Rolls of 61 and above arm the enemy; any other roll costs it another wait.
constexpr int ARMS_ABOVE_ROLL = 60;
constexpr float STRIKE_RADIUS = 2.5f;
constexpr float BEAM_LENGTH = 10000;
constexpr float BEAM_WIDTH = 0.5f;
constexpr int AURA_DURATION = 5000;

// Enemies that turn bridges, turn about or warp.
constexpr int MOVER_WAIT = 1000;
constexpr unsigned MOVER_SPREAD = 3000;
constexpr unsigned AFTER_WARP_SPREAD = 3500;
constexpr int MOVES_ABOVE_ROLL = 80;
constexpr int HALT_AFTER_MOVE = 500;
constexpr int DASH_DURATION = 1000;

constexpr int FIRING_INTERVAL = 400;

bool isDue(const TriggerInfo& action, long long now, int wait)
{
    // `action.time` may lie in the future. The difference is then negative, and the action is not
    // due.
    return now - action.time >= wait;
}

void postpone(TriggerInfo& action, long long now, unsigned spread)
{
    // The chance part is added to the fixed wait that isDue applies. At 10000 a draw of 2000 sets
    // the time to 12000, and with a wait of 1000 the action is due at 13000.
    action.time = now + plib::rand(spread);
}

int drawVisitsToLetPass()
{
    return static_cast<int>(plib::rand(3)) + 1;
}

/// The row or column along which a line attacker strikes.
plib::Rect<float> beamOf(const CharacterObject& attacker)
{
    // The beam is centred on the attacker, so it strikes behind as well as ahead.
    const bool horizontal = plib::fequals(attacker.direction.y, 0);
    const float width = horizontal ? BEAM_LENGTH : BEAM_WIDTH;
    const float height = horizontal ? BEAM_WIDTH : BEAM_LENGTH;
    return {attacker.position.x - width / 2, attacker.position.y - height / 2, width, height};
}

} // namespace

std::vector<TriggerInfo> PlayBoard::makeTriggers(CharacterType type)
{
    const long long now = sxlib::GameClock::getGameTime();
    const auto soon = [now](TriggerKind kind) {
        return TriggerInfo{.kind = kind, .time = now + plib::rand(FIRST_ACTION_SPREAD)};
    };

    switch (type) {
    case CHAR_PHANTOM:
        // For a phantom `value` is its visibility in milliseconds, and it starts fully visible.
        return {{.time = now, .value = TriggerInfo::PHANTOM_OPAQUE}};
    case CHAR_BRIDGE_TURNER:
    case CHAR_TURNER_BRIDGE_TURNER: {
        std::vector actions{soon(TRIGGER_MAIN)};
        if (type == CHAR_TURNER_BRIDGE_TURNER)
            actions.push_back(soon(TRIGGER_TURN_ABOUT));
        // The action at the front is the one that turns bridges, and only that one counts visits.
        // Turning about runs on a clock of its own.
        actions.front().value = drawVisitsToLetPass();
        return actions;
    }
    case CHAR_PLAYER:
    case CHAR_LINE_ATTACKER:
    case CHAR_RADIUS_ATTACKER:
    case CHAR_TURNER:
    case CHAR_DASHER:
    case CHAR_WARPER:
    case CHAR_FREEZER:
    case CHAR_DECEL_AURA:
    case CHAR_CURSE_AURA:
        return {soon(TRIGGER_MAIN)};
    default:
        return {};
    }
}

void PlayBoard::trigger(long long now, CharacterObject& character, TriggerInfo& action)
{
    const auto roll = static_cast<int>(plib::rand(HIGHEST_ROLL));
    switch (character.type) {
    case CHAR_PLAYER:
        return fireMissile(now, character, action);
    case CHAR_PHANTOM:
        return fadePhantom(now, character, action);
    case CHAR_LINE_ATTACKER:
    case CHAR_RADIUS_ATTACKER:
    case CHAR_DECEL_AURA:
    case CHAR_CURSE_AURA:
        return armOrStrike(now, character, action, roll);
    case CHAR_BRIDGE_TURNER:
        return turnBridgeUnderfoot(now, character, action);
    case CHAR_TURNER:
    case CHAR_DASHER:
        return turnAbout(now, character, action, roll);
    case CHAR_TURNER_BRIDGE_TURNER:
        // This type owns two actions, so the kind decides which of them is being run.
        return action.kind == TRIGGER_TURN_ABOUT ? turnAbout(now, character, action, roll)
                                                 : turnBridgeUnderfoot(now, character, action);
    case CHAR_WARPER:
        return warpBehindPlayer(now, character, action, roll);
    // A freezer ends up here too, since its work is done in crossBridgeBorder when it steps onto a
    // bridge.
    default:
        return;
    }
}

void PlayBoard::fadePhantom(long long now, const CharacterObject& phantom, TriggerInfo& action) const
{
    // This holds only while `lastUpdateTime` still carries the time of the previous frame, so it
    // must not be brought up to date before the triggers run.
    const long long frameMs = now - lastUpdateTime;
    const bool seen = phantom.position.manhattanDist(getPlayer().position) < PHANTOM_SIGHT;
    // The phantom shows itself while the player is near and fades otherwise, by one step per
    // millisecond. A frame of 16 ms changes the value by 16, and the clamp stops it at both ends.
    const long long visibility = action.value + (seen ? frameMs : -frameMs);
    action.value = static_cast<int>(std::clamp<long long>(visibility, 0, TriggerInfo::PHANTOM_OPAQUE));
}

void PlayBoard::armOrStrike(long long now, CharacterObject& enemy, TriggerInfo& action, int roll)
{
    if (!isDue(action, now, STRIKER_WAIT))
        return;

    const bool armed = action.value != 0;
    // Arming resets the time without a spread, so the warning has a fixed length: armed at 10000,
    // the enemy strikes on the first frame from 11500 on. A draw of 2000 at 11500 then makes it
    // due again at 15000.
    if (armed) {
        postpone(action, now, STRIKER_SPREAD);
        action.value = 0;
        strike(enemy, action);
    } else if (roll > ARMS_ABOVE_ROLL) {
        action.value = 1;
        action.time = now;
        // The charge lasts exactly as long as the wait between arming and striking.
        if (enemy.type == CHAR_LINE_ATTACKER)
            attachBuff(enemy, BUFF_CHARGE, STRIKER_WAIT);
        onTriggeredEvent(enemy, action, PHASE_BEGIN);
    } else {
        postpone(action, now, STRIKER_SPREAD);
    }
}

void PlayBoard::strike(CharacterObject& enemy, TriggerInfo& action)
{
    CharacterObject& player = getPlayer();
    const bool hit = enemy.type == CHAR_LINE_ATTACKER ? beamOf(enemy).contains(player.position)
                                                      : enemy.position.nearby(player.position, STRIKE_RADIUS);
    const bool deadly = enemy.type == CHAR_LINE_ATTACKER || enemy.type == CHAR_RADIUS_ATTACKER;

    if (hit && !deadly)
        attachBuff(player, enemy.type == CHAR_DECEL_AURA ? BUFF_DECEL : BUFF_CURSE, AURA_DURATION);
    // The strike is reported whether it hits or not, and before a kill, so listeners hear of it
    // ahead of the player's death.
    onTriggeredEvent(enemy, action, PHASE_STRIKE);
    // Passing false keeps an invincible player from banishing an enemy that struck from afar.
    if (hit && deadly)
        killPlayer(enemy, false);
}

void PlayBoard::turnBridgeUnderfoot(long long now, CharacterObject& enemy, TriggerInfo& action)
{
    // Leaving before the flag is touched means that a visit which begins during a turn is still
    // counted once the turn is over.
    if (rotatingBridge != NO_BRIDGE)
        return;

    // Only the first frame of each visit to a bridge counts.
    const bool dealtWith = std::exchange(action.flag, enemy.onBridge);
    if (!enemy.onBridge || dealtWith)
        return;
    // With a value of 2, two visits are let pass and the third may act.
    if (action.value > 0) {
        --action.value;
        return;
    }
    // A visit that comes too early is lost, but the count stays at zero, so the next visit can try
    // again.
    if (!isDue(action, now, MOVER_WAIT))
        return;

    // The wait and the count are drawn anew before the checks below, so an attempt that they stop
    // costs as much as a real turn.
    postpone(action, now, MOVER_SPREAD);
    action.value = drawVisitsToLetPass();

    // It has no reason to leave a path that leads to the player.
    const int bridge = getBridgeKey(enemy.segment);
    if (forwardSearch(enemy) || isBridgeFrozen(bridge))
        return;
    rotateBridge(bridge);
    onTriggeredEvent(enemy, action, PHASE_BEGIN);
}

void PlayBoard::turnAbout(long long now, CharacterObject& enemy, TriggerInfo& action, int roll)
{
    if (!isDue(action, now, MOVER_WAIT))
        return;
    // A roll above 80 turns the enemy about without looking. Otherwise it turns only if it sees
    // the player behind it.
    if (roll <= MOVES_ABOVE_ROLL && !backwardSearch(enemy)) {
        postpone(action, now, MOVER_SPREAD);
        return;
    }

    const bool dashes = enemy.type == CHAR_DASHER;
    enemy.direction = enemy.direction * -1;
    attachBuff(enemy, BUFF_HALT, HALT_AFTER_MOVE);
    if (dashes)
        attachBuff(enemy, BUFF_DASH, DASH_DURATION);
    // The next wait starts when the halt or dash is over. A dasher that turns at 10000 and draws 0
    // is due again at 12000, other enemies at 11500.
    postpone(action, now + (dashes ? DASH_DURATION : HALT_AFTER_MOVE), MOVER_SPREAD);
    onTriggeredEvent(enemy, action, PHASE_BEGIN);
}

void PlayBoard::warpBehindPlayer(long long now, CharacterObject& enemy, TriggerInfo& action, int roll)
{
    if (!isDue(action, now, MOVER_WAIT))
        return;
    // The enemy warps only on a high roll, and not while the player is on the path ahead of it.
    if (roll <= MOVES_ABOVE_ROLL || forwardSearch(enemy)) {
        postpone(action, now, MOVER_SPREAD);
        return;
    }

    attachBuff(enemy, BUFF_HALT, HALT_AFTER_MOVE);
    // Walking from the player's reversed heading gives the second segment behind it, through a
    // warp if need be.
    const Heading twoBehind = stepAhead(stepAhead(reversed(headingOf(getPlayer()))));
    enemy.segment = twoBehind.segment;
    enemy.position = twoBehind.segment->origin();
    // `twoBehind.end` is the end farther from the player along that walk. Pointing from it to the
    // other end makes the enemy run after the player.
    enemy.direction = reversed(twoBehind).end - twoBehind.end;
    postpone(action, now, AFTER_WARP_SPREAD);
    onTriggeredEvent(enemy, action, PHASE_BEGIN);
}

void PlayBoard::fireMissile(long long now, CharacterObject& shooter, TriggerInfo& action)
{
    if (!isDue(action, now, FIRING_INTERVAL))
        return;

    // The clock restarts even when there is nothing to fire, so after picking up a rune the first
    // missile may take up to 400 ms.
    action.time = now;
    const bool hasCannon = shooter.hasBuff(BUFF_CANNON);
    if (hasCannon || shooter.hasBuff(BUFF_MINE)) {
        // With both buffs the cannon wins, and no mine is laid.
        shooter.addMissile(hasCannon ? MISSILE_SHOT : MISSILE_MINE);
        onMissileAdded(shooter.missiles.back());
    }
}
