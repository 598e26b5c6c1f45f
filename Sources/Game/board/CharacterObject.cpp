/*
 * Computes a character's velocity and runs the clocks of its buffs and missiles. Both clocks count
 * down in seconds by the `dt` that the caller passes, and whatever falls below zero is dropped and
 * handed back to the caller.
 */
#include "Game/board/CharacterObject.h"

#include "plib/Error.h"

namespace {

// The default of 1 leaves the speed as it is. That includes BUFF_HALT, so a halted character still
// has a velocity here.
float speedFactor(BuffType buff)
{
    switch (buff) {
    case BUFF_DASH:
        return 3;
    case BUFF_HASTE:
        return 2;
    case BUFF_DECEL:
        return 0.6f;
    case BUFF_SLOW:
        return 0.75f;
    default:
        return 1;
    }
}

struct Ballistics {
    float seconds = 0;
    float cellsPerSecond = 0;
};

Ballistics ballisticsOf(MissileType type)
{
    switch (type) {
    case MISSILE_SHOT:
        return {.seconds = 2, .cellsPerSecond = 10};
    case MISSILE_MINE:
        return {.seconds = 5, .cellsPerSecond = 0};
    }
    throw plib::error("CharacterObject::addMissile() Should not reach here!");
}

} // namespace

plib::Point<float> CharacterObject::getVelocity() const
{
    float buffedSpeed = speed;
    // The factors multiply: haste and slow together give 2 * 0.75 = 1.5 times the speed.
    for (const auto& [buff, seconds] : buffs)
        buffedSpeed *= speedFactor(buff);
    return direction * buffedSpeed;
}

void CharacterObject::setBuff(BuffType buff, int ms)
{
    buffs[buff] = static_cast<float>(ms * 0.001);
}

std::vector<BuffType> CharacterObject::updateBuffs(float dt)
{
    std::vector<BuffType> expired;
    for (auto& [buff, seconds] : buffs) {
        seconds -= dt;
        if (seconds < 0)
            expired.push_back(buff);
    }
    // Erasing inside the loop above would invalidate the iterator that it stands on.
    for (const BuffType buff : expired)
        removeBuff(buff);
    return expired;
}

void CharacterObject::addMissile(MissileType missileType)
{
    const Ballistics ballistics = ballisticsOf(missileType);
    MissileObject& missile = missiles.emplace_back(id);
    missile.type = missileType;
    missile.remaining = ballistics.seconds;
    missile.position = position;
    // Takes the direction at the moment of firing but not the character's speed; a mine gets zero
    // and stays put.
    missile.velocity = direction * ballistics.cellsPerSecond;
}

std::vector<int> CharacterObject::updateMissiles(float dt)
{
    std::vector<int> spent;
    for (MissileObject& missile : missiles) {
        missile.remaining -= dt;
        if (missile.remaining < 0)
            spent.push_back(missile.id);
        else
            missile.position = missile.position + missile.velocity * dt;
    }
    // Must use the same test as the loop, so that the ids returned are those of the missiles
    // removed.
    std::erase_if(missiles, [](const MissileObject& missile) { return missile.remaining < 0; });
    return spent;
}
