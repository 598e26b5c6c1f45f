// Running along the paths.

#include "Game/board/PlayBoard.h"

#include "plib/Error.h"

using Point = PlayBoard::Point;

Point PlayBoard::findTargetPoint(const CharacterObject& character)
{
    // A long frame can carry a character past the end, so its position alone does not tell.
    constexpr float FAR_AHEAD_SECONDS = 1000;
    const Point probe = character.position + character.getVelocity() * FAR_AHEAD_SECONDS;
    const auto [first, second] = character.segment->getVertices();
    return first.dist(probe) < second.dist(probe) ? first : second;
}

Point PlayBoard::findAnotherPoint(const plib::Segment* segment, const Point& end)
{
    if (!segment)
        throw plib::error("PlayBoard::findAnotherPoint() Segment is null!");
    const auto [first, second] = segment->getVertices();
    return end == first ? second : first;
}

const plib::Segment* PlayBoard::findAnotherSegment(const plib::Segment* segment, const Point& end) const
{
    for (const auto& entry : junctions.at(end)) {
        if (entry.segment != segment)
            return entry.segment;
    }
    return nullptr;
}

void PlayBoard::move(CharacterObject& character, float dt)
{
    const Point ahead = character.position + character.getVelocity() * dt;
    if (character.segment->containsPoint(ahead.x, ahead.y))
        character.position = ahead;
    else
        passJunction(character, dt);
}

void PlayBoard::passJunction(CharacterObject& character, float dt)
{
    const Heading from = headingOf(character);
    const Heading to = stepAhead(from);
    if (rotatingBridge != NO_BRIDGE && bridges[rotatingBridge].containsPath(to.segment))
        return;

    // This is not the unused share of the frame, but nearly all of it: every junction gives a
    // small push. The pace of the game rests on that.
    const float secondsToJunction = character.position.dist(from.end) / character.getVelocity().size();
    const float leftover = 1 - secondsToJunction * dt;

    const Point entry = findAnotherPoint(to.segment, to.end);
    character.segment = to.segment;
    character.direction = to.end - entry;
    character.position = entry + character.getVelocity() * leftover * dt;
    onCharacterDirectionChanged(character.id);

    if (character.id == playerIdx) {
        focusedBridge = findFocusedBridge();
        handleBridgeRoute(false);
    }
    crossBridgeBorder(character, bridgeOf(from.segment), bridgeOf(to.segment));
}

/// Reports a step from the paths onto a bridge, or back. One from bridge to bridge is neither.
void PlayBoard::crossBridgeBorder(CharacterObject& character, int from, int to)
{
    if (from != NO_BRIDGE && to == NO_BRIDGE) {
        character.onBridge = false;
        onCharacterLeaveBridge(character, &bridges[from]);
    } else if (from == NO_BRIDGE && to != NO_BRIDGE) {
        character.onBridge = true;
        onCharacterEnterBridge(character, &bridges[to]);
        if (character.type == CHAR_FREEZER)
            freezeBridge(to, character);
    }
}
