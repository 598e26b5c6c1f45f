// Turning and freezing bridges.

#include "Game/board/PlayBoard.h"

#include "LibSxkit/GameClock.h"
#include "plib/Error.h"

#include <numbers>
#include <utility>
#include <vector>

namespace {

using Point = PlayBoard::Point;

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
constexpr float TURN_MS = 100;
constexpr int HALT_AFTER_RIDE_MS = 200;
constexpr float FREEZE_SECONDS = 4;

/// Exact, as `Point::rotate` is not: a rider stays on its side's line however often it is turned.
Point quarterTurned(const Point& vector, bool anticlockwise)
{
    return anticlockwise ? Point(-vector.y, vector.x) : Point(vector.y, -vector.x);
}

} // namespace

int PlayBoard::bridgeOf(const plib::Segment* segment) const
{
    const auto key = layout->bridgeKeys.find(segment);
    return key == layout->bridgeKeys.end() ? NO_BRIDGE : key->second;
}

bool PlayBoard::calcRotationDirection(int index) const
{
    const BridgeObject& bridge = bridges.at(index);
    const auto crossing = findBridgeAhead();
    if (!crossing)
        return true;

    const Point travel = crossing->end - crossing->segment->origin();
    if (crossing->segment == bridge.left())
        return travel.y < 0;
    if (crossing->segment == bridge.right())
        return travel.y > 0;
    if (crossing->segment == bridge.top())
        return travel.x < 0;
    // The bottom side, or a side of some other bridge.
    return travel.x >= 0;
}

int PlayBoard::rotateBridge()
{
    if (rotatingBridge != NO_BRIDGE || isBridgeFrozen(focusedBridge))
        return NO_BRIDGE;
    rotateBridge(focusedBridge);
    return focusedBridge;
}

void PlayBoard::rotateBridge(int index)
{
    BridgeObject& bridge = bridges.at(index);
    const bool anticlockwise = calcRotationDirection(index);
    rotatingBridge = index;
    rotationStart = sxlib::GameClock::getGameTime();
    rotationTarget = anticlockwise ? QUARTER_TURN : -QUARTER_TURN;
    rotationAngle = 0;

    // Every rider is known to be turning before the first one hears of it.
    std::vector<CharacterObject*> riders;
    for (CharacterObject& character : characters) {
        if (bridgeOf(character.segment) == index) {
            rotatingCharacters.insert(character.id);
            riders.push_back(&character);
        }
    }
    for (CharacterObject* rider : riders)
        carryRider(*rider, bridge, anticlockwise);
    swapOpenSides(bridge);
    onBridgeRotateBegin(index);
}

void PlayBoard::carryRider(CharacterObject& rider, const BridgeObject& bridge, bool anticlockwise)
{
    rider.position = bridge.centre + quarterTurned(rider.position - bridge.centre, anticlockwise);
    rider.direction = quarterTurned(rider.direction, anticlockwise);
    // Its listener can still tell the side that it rode in on.
    onCharacterDirectionChanged(rider.id);
    rider.segment = bridge.turnedSide(rider.segment, anticlockwise);
}

/// Rewires the four corners from the bridge's open sides to its closed ones.
void PlayBoard::swapOpenSides(BridgeObject& bridge)
{
    for (const plib::Segment* side : bridge.openSides()) {
        for (const bool anticlockwise : {true, false}) {
            const plib::Segment* neighbour = bridge.turnedSide(side, anticlockwise);
            const Point corner = side->origin() + neighbour->origin() - bridge.centre;
            if (!junctions.replace(corner, side, neighbour))
                throw plib::error("PlayBoard::rotateBridge() failed to remove bridge path.");
        }
    }
    bridge.orientation = bridge.orientation == BridgeObject::TOP_AND_BOTTOM_OPEN
                             ? BridgeObject::LEFT_AND_RIGHT_OPEN
                             : BridgeObject::TOP_AND_BOTTOM_OPEN;
}

void PlayBoard::updateBridgeTurn(long long now)
{
    if (rotatingBridge == NO_BRIDGE)
        return;

    const float progress = static_cast<float>(now - rotationStart) / TURN_MS;
    if (progress < 1) {
        rotationAngle = rotationTarget * progress;
        return;
    }

    for (const int id : rotatingCharacters) {
        // A dead player's halt is for good, and this short one would replace it.
        if (!(dead && id == playerIdx))
            attachBuff(getCharacter(id), BUFF_HALT, HALT_AFTER_RIDE_MS);
    }
    rotatingCharacters.clear();
    onBridgeRotateEnd(std::exchange(rotatingBridge, NO_BRIDGE));
}

Point PlayBoard::makeRotatingCharacterPos(int id) const
{
    const CharacterObject& rider = getCharacter(id);
    const Point& centre = getBridge(getBridgeKey(rider.segment))->centre;
    return centre + (rider.position - centre).rotate(rotationAngle - rotationTarget);
}

/// A bridge that is already frozen keeps its time.
void PlayBoard::freezeBridge(int index, CharacterObject& freezer)
{
    if (frozenBridges.emplace(index, FREEZE_SECONDS).second)
        onTriggeredEvent(freezer, freezer.triggers.front(), PHASE_BEGIN);
}

void PlayBoard::thawBridges(float dt)
{
    for (auto& [index, seconds] : frozenBridges)
        seconds -= dt;
    std::erase_if(frozenBridges, [](const auto& frozen) { return frozen.second < 0; });
}
