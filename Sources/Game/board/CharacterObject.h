#pragma once

#include "Game/board/BoardTypes.h"
#include "Game/board/MissileObject.h"
#include "Game/board/TriggerInfo.h"
#include "plib/Point.h"
#include "plib/Segment.h"

#include <map>
#include <vector>

/// The player or an enemy: where it runs, the buffs that it carries and the missiles that it has
/// fired. Nothing here reports an event; that is the board's business.
struct CharacterObject {
    /// Cells per second, with the buffs applied.
    plib::Point<float> getVelocity() const;

    bool hasBuff(BuffType buff) const { return buffs.contains(buff); }
    /// Buffs do not stack: one that is already carried gets the new time, even a shorter one.
    void setBuff(BuffType buff, int ms);
    void removeBuff(BuffType buff) { buffs.erase(buff); }
    /// Ages the buffs by `dt` seconds. Removes and returns those that ran out.
    std::vector<BuffType> updateBuffs(float dt);

    void addMissile(MissileType missileType);
    /// Moves and ages the missiles by `dt` seconds. Removes those that ran out and returns their ids.
    std::vector<int> updateMissiles(float dt);

    std::map<BuffType, float> buffs; ///< seconds left
    int id = 0;                      ///< its index in the board's list
    int lev = 0;                     ///< which of its kind's looks it wears
    CharacterType type = CHAR_PLAYER;

    const plib::Segment* startSegment = nullptr;
    plib::Point<float> startPosition;
    plib::Point<float> startDirection;
    float startSpeed = 0;

    const plib::Segment* segment = nullptr;
    plib::Point<float> position;
    plib::Point<float> direction; ///< a unit vector along the segment
    float speed = 0;              ///< cells per second, before the buffs

    /// It has stepped onto a bridge and not off again. Starting on one does not count.
    bool onBridge = false;
    std::vector<TriggerInfo> triggers;
    std::vector<MissileObject> missiles;
};
