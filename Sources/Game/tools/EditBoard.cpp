/*
 * Edits four layers of placed objects, each kept as a map of records by key and a second map from
 * position to key. A point from the caller is first snapped to the lattice, so that nearby points
 * find the same entry. The usual path is `setFocusedLayer`, `pickObject`, then moving, turning or
 * removing what is focused, with `withFocusedLayer` handing the right pair of maps to shared code.
 * Whatever changes a record's position has to change both maps together.
 */
#include "Game/tools/EditBoard.h"

#include "plib/Error.h"
#include "plib/Format.h"

#include <algorithm>

using sxlib::Orientation;
using sxlib::QuadDirection;

namespace {

Orientation turned(Orientation orientation)
{
    return orientation == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
}

QuadDirection reversed(QuadDirection direction)
{
    switch (direction) {
    case QuadDirection::Right:
        return QuadDirection::Left;
    case QuadDirection::Up:
        return QuadDirection::Down;
    case QuadDirection::Left:
        return QuadDirection::Right;
    case QuadDirection::Down:
        return QuadDirection::Up;
    }
    throw plib::error("EditBoard::rotateFocusedObject() Unexpected direction is caught.");
}

template <class Record>
Record& recordOf(std::map<int, Record>& records, int key, const char* operation)
{
    const auto found = records.find(key);
    if (found == records.end())
        throw plib::error(plib::make_str("EditBoard::%0() Failed to find key.", operation));
    return found->second;
}

} // namespace

// `Self` is deduced as const or not, so reading and changing methods share this switch. The return
// type is deduced too, so `action` must return the same type for all four layers, and the
// definition has to stand above its callers.
template <class Self, class Action>
auto EditBoard::withFocusedLayer(Self& self, Action action)
{
    switch (self.focusedLayer) {
    case LAYER_PATHS:
        return action(self.paths, self.pathPositions);
    case LAYER_BRIDGES:
        return action(self.bridges, self.bridgePositions);
    case LAYER_ITEMS:
        return action(self.items, self.itemPositions);
    default:
        return action(self.characters, self.characterPositions);
    }
}

template <class Record>
int EditBoard::add(std::map<int, Record>& records, Positions& positions, Record record)
{
    // The key is drawn only after this check, so a refused object uses up no number. One counter
    // serves all layers and starts at 1, which keeps its keys apart from `NO_KEY`.
    if (!checkBoundary(record.pos, false) || positions.contains(record.pos))
        return NO_KEY;
    record.key = getNextKey();
    records.emplace(record.key, record);
    positions.emplace(record.pos, record.key);
    return record.key;
}

int EditBoard::addPath(const Point& point)
{
    // The orientation is read from the snapped edge, as the raw point does not tell it: (2.9, 3.4)
    // snaps to (3, 3.5), whose whole x makes it vertical.
    const Point edge = getNormalizedEdge(point);
    return add(paths, pathPositions, {.pos = edge, .orientation = orientationOf(edge)});
}

int EditBoard::addBridge(const Point& point, Orientation orientation)
{
    return add(bridges, bridgePositions, {.pos = getNormalizedTile(point), .orientation = orientation});
}

int EditBoard::addItem(const Point& point, ItemType type, int duration)
{
    return add(items, itemPositions, {.value = duration, .type = type, .pos = getNormalizedEdge(point)});
}

int EditBoard::addCharacter(const Point& point, CharacterType type, int level, QuadDirection direction)
{
    const Point edge = getNormalizedEdge(point);
    if (direction == QuadDirection{})
        direction = defaultDirection(edge);
    return add(characters, characterPositions,
               {.level = level, .type = type, .pos = edge, .direction = direction});
}

EditBoard::Placement EditBoard::checkPlaceable(const Point& point, Point* snapped) const
{
    const Point position = snap(point);
    if (!checkBoundary(position, false))
        return OUTSIDE;
    if (snapped)
        *snapped = position;

    // A focused bridge is left out of its own check, so its present tile counts as placeable,
    // while a focused object of another layer finds its own position `BLOCKED`.
    if (focusedLayer == LAYER_BRIDGES)
        return isBridgeBlocked(position) ? BLOCKED : PLACEABLE;
    if (focusedLayer == LAYER_PATHS && isUnderBridge(position))
        return BLOCKED;
    return withFocusedLayer(*this, [&](const auto&, const Positions& positions) {
        return positions.contains(position) ? BLOCKED : PLACEABLE;
    });
}

bool EditBoard::isUnderBridge(const Point& edge) const
{
    // The tiles beside an edge lie from it as the open sides of a like bridge lie from its tile.
    const Orientation orientation = orientationOf(edge);
    // A horizontal edge at (2.5, 3) has the tiles (2.5, 3.5) and (2.5, 2.5) beside it, and a
    // horizontal bridge on either one already uses that edge. A vertical bridge there does not, so
    // the path may run along its closed side.
    return std::ranges::any_of(openSides(edge, orientation), [&](const Point& tile) {
        const auto found = bridgePositions.find(tile);
        return found != bridgePositions.end() && bridges.at(found->second).orientation == orientation;
    });
}

bool EditBoard::isBridgeBlocked(const Point& tile) const
{
    // `checkBoundary` already keeps bridges out of the top and bottom rows; this does the same for
    // the outer columns.
    if (plib::fequals(tile.x, 0.5f) || plib::fequals(tile.x, COLS - 0.5f))
        return true;
    if (hasPathOnOpenSide(tile, focusedKey == NO_KEY ? Orientation::Horizontal
                                                     : bridges.at(focusedKey).orientation))
        return true;

    // A bridge one column away is 1 off and blocks; one two columns away is 2 off and does not.
    constexpr float TOUCHING = 1.5f;
    return std::ranges::any_of(bridges, [&](const auto& entry) {
        return entry.first != focusedKey && entry.second.pos.nearby(tile, TOUCHING);
    });
}

bool EditBoard::hasPathOnOpenSide(const Point& tile, Orientation orientation) const
{
    return std::ranges::any_of(openSides(tile, orientation),
                               [this](const Point& side) { return pathPositions.contains(side); });
}

void EditBoard::setFocusedLayer(int layer)
{
    if (layer < LAYER_PATHS || layer > LAYER_CHARACTERS)
        throw plib::error("Layer index is not valid!");
    focusedLayer = static_cast<Layer>(layer);
    // A key is found only in the maps of its own layer, so it must not outlive the switch.
    focusedKey = NO_KEY;
}

int EditBoard::pickObject(const Point& point)
{
    return withFocusedLayer(*this, [&](const auto&, const Positions& positions) {
        const auto found = positions.find(snap(point));
        if (found == positions.end())
            return NO_KEY;
        focusedKey = found->second;
        return focusedKey;
    });
}

bool EditBoard::placeFocusedObject(const Point& point)
{
    requireFocus(__func__);
    Point target;
    if (checkPlaceable(point, &target) != PLACEABLE)
        return false;

    const bool moved = withFocusedLayer(*this, [&](auto& records, Positions& positions) {
        // `checkPlaceable` accepts a bridge's own tile; here that counts as no move.
        if (positions.contains(target))
            return false;
        auto& record = records.at(focusedKey);
        // The old entry is looked up by the record's position, so it has to go before that
        // position is overwritten.
        positions.erase(record.pos);
        record.pos = target;
        positions.emplace(target, focusedKey);
        return true;
    });

    // The orientation follows the edge: a path moved from (2.5, 3) to (3, 3.5) becomes vertical.
    if (moved && focusedLayer == LAYER_PATHS)
        paths.at(focusedKey).orientation = orientationOf(target);
    if (moved && focusedLayer == LAYER_CHARACTERS)
        characters.at(focusedKey).direction = defaultDirection(target);
    return moved;
}

void EditBoard::rotateFocusedObject()
{
    requireFocus(__func__);
    if (focusedLayer == LAYER_BRIDGES) {
        PlacedPath& bridge = recordOf(bridges, focusedKey, __func__);
        bridge.orientation = turned(bridge.orientation);
    } else if (focusedLayer == LAYER_CHARACTERS) {
        PlacedChar& character = recordOf(characters, focusedKey, __func__);
        character.direction = reversed(character.direction);
    } else {
        throw plib::error("EditBoard::rotateFocusedObject() not supported to path!");
    }
}

void EditBoard::removeFocusedObject()
{
    requireFocus(__func__);
    withFocusedLayer(*this, [this](auto& records, Positions& positions) {
        // The name is spelled out because `__func__` inside the lambda would name its call
        // operator.
        positions.erase(recordOf(records, focusedKey, "removeFocusedObject").pos);
        records.erase(focusedKey);
    });
}

EditBoard::Point EditBoard::getFocusedPosition() const
{
    requireFocus(__func__);
    return withFocusedLayer(
        *this, [this](const auto& records, const Positions&) { return records.at(focusedKey).pos; });
}

bool EditBoard::checkRotateable() const
{
    if (focusedLayer != LAYER_BRIDGES)
        throw plib::error("EditBoard::checkRotateable() layer is not bridge.");
    if (focusedKey == NO_KEY)
        throw plib::error("EditBoard::checkRotateable() bridge is not focused.");
    const PlacedPath& bridge = bridges.at(focusedKey);
    // Only the sides that the turn would open are tested: a horizontal bridge at (2.5, 3.5) looks
    // at (3, 3.5) and (2, 3.5).
    return !hasPathOnOpenSide(bridge.pos, turned(bridge.orientation));
}

EditBoard::Point EditBoard::snap(const Point& point) const
{
    return focusedLayer == LAYER_BRIDGES ? getNormalizedTile(point) : getNormalizedEdge(point);
}

void EditBoard::requireFocus(const char* operation) const
{
    if (focusedKey == NO_KEY)
        throw plib::error(plib::make_str("EditBoard::%0() key is invalid!", operation));
}
