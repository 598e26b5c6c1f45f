/*
 * Writes the board as the text of a level file and adds a loaded level's objects to it. The file
 * names an edge by a cell and an orientation and has no entry for a whole bridge: `build` writes
 * two path lines of type `PATH_BRIDGE`, one for each open side, and `load` pairs such halves up
 * again. Loading goes through the board's ordinary adding methods, so snapping and the placement
 * area apply, and the owner is told only when the objects are in.
 */
#include "Game/tools/EditBoard.h"

#include "Game/board/MapData.h"
#include "plib/Error.h"
#include "plib/Format.h"

#include <algorithm>

using plib::make_str;
using plib::MiniPoint;
using sxlib::Orientation;
using sxlib::QuadDirection;

namespace {

constexpr int FILE_VERSION = 5;

int directionCode(QuadDirection direction)
{
    // The code is the position in the table, so reordering the table changes what is written.
    const auto& codes = MapData::DIRECTION_CODES;
    const auto found = std::ranges::find(codes, direction);
    if (found == codes.end())
        throw plib::error("EditBoard::build() Unexpected direction is caught.");
    return static_cast<int>(found - codes.begin());
}

/// Adds the plain paths among `entries`, and returns the cells of the bridge halves.
template <class Entries>
std::unordered_set<MiniPoint> addPlainPaths(EditBoard& board, const Entries& entries, QuadDirection side)
{
    std::unordered_set<MiniPoint> halves;
    for (const auto& [cell, path] : entries) {
        if (path.type == PATH_PLAIN)
            board.addPath(EditBoard::toBoardPoint(cell, side));
        else if (path.type == PATH_BRIDGE)
            halves.insert(cell);
        else if (path.type == PATH_WARP)
            throw plib::error("EditBoard::load() Warp is not implemented yet");
    }
    return halves;
}

/// Pairs each half with the cell below it (horizontal bridges) or to its right.
void addBridges(EditBoard& board, std::unordered_set<MiniPoint> halves, Orientation orientation)
{
    const bool horizontal = orientation == Orientation::Horizontal;
    for (short column = 0; column < EditBoard::COLS; ++column) {
        for (short row = 0; row < EditBoard::ROWS; ++row) {
            const MiniPoint cell(column, row);
            // Columns and rows are scanned in rising order, so the upper or left half of a pair is
            // met first, as `toBoardPoint` needs.
            if (!halves.contains(cell))
                continue;
            MiniPoint partner = cell;
            ++(horizontal ? partner.y : partner.x);
            // Otherwise the second half would start a bridge of its own. Horizontal halves in
            // cells (2, 3) and (2, 4) give one bridge, centred at (2.5, `ROWS` - 4.5).
            halves.erase(partner);
            board.addBridge(EditBoard::toBoardPoint(cell, partner), orientation);
        }
    }
}

} // namespace

void EditBoard::build(std::string& out) const
{
    const auto pathLine = [](const Point& edge, PathType type) {
        return make_str("  <Path pt=\"%0\" ori=\"%1\" type=\"%2\" />\n", toMiniPoint(edge).hash(),
                        isVertical(edge) ? 1 : 0, static_cast<int>(type));
    };

    // Collected apart from `out`, which stays as it was if `directionCode` throws.
    std::string text =
        make_str("<MapData rows=\"%0\" cols=\"%1\" version=\"%2\">\n", ROWS, COLS, FILE_VERSION);
    for (const auto& [key, bridge] : bridges)
        for (const Point& side : openSides(bridge.pos, bridge.orientation))
            text += pathLine(side, PATH_BRIDGE);
    for (const auto& [key, path] : paths)
        text += pathLine(path.pos, PATH_PLAIN);
    for (const auto& [key, item] : items)
        text +=
            make_str("  <Item pt=\"%0\" ori=\"%1\" type=\"%2\" dur=\"%3\" />\n", toMiniPoint(item.pos).hash(),
                     isVertical(item.pos) ? 1 : 0, static_cast<int>(item.type), item.value);
    for (const auto& [key, character] : characters) {
        const int direction = directionCode(character.direction);
        // `ori` comes from the direction here, not from the edge: codes 0 and 1 give 0, 2 and 3
        // give 1. This relies on `DIRECTION_CODES` keeping the two directions of an axis in the
        // same half.
        text += make_str("  <Character pt=\"%0\" ori=\"%1\" type=\"%2\" dir=\"%3\" lev=\"%4\" />\n",
                         toMiniPoint(character.pos).hash(), direction / 2, static_cast<int>(character.type),
                         direction, character.level);
    }
    out += text + "</MapData>";
}

void EditBoard::load(const MapData* map)
{
    // `map` must not be null. Objects outside the placement area or on a position taken in their
    // layer are left out, as the adding methods refuse them.
    const auto horizontalHalves = addPlainPaths(*this, map->getPathH(), QuadDirection::Down);
    const auto verticalHalves = addPlainPaths(*this, map->getPathV(), QuadDirection::Right);
    addBridges(*this, horizontalHalves, Orientation::Horizontal);
    addBridges(*this, verticalHalves, Orientation::Vertical);

    for (const auto& [cell, item] : map->getItemH())
        addItem(toBoardPoint(cell, QuadDirection::Down), ITEM_STAR, item.dur);
    for (const auto& [cell, item] : map->getItemV())
        addItem(toBoardPoint(cell, QuadDirection::Right), ITEM_STAR, item.dur);
    for (const auto& [cell, character] : map->getCharH())
        addCharacter(toBoardPoint(cell, QuadDirection::Down), character.type, character.lev, character.dir);
    for (const auto& [cell, character] : map->getCharV())
        addCharacter(toBoardPoint(cell, QuadDirection::Right), character.type, character.lev, character.dir);

    reportLoaded();
}

void EditBoard::reportLoaded()
{
    const auto report = [this](Layer layer, const auto& records, const std::function<void(int)>& callback) {
        // Switched first, so that a callback can use the methods that work on the focused layer.
        // It must not remove the object it is told of, which would invalidate the loop's iterator.
        focusedLayer = layer;
        for (const auto& [key, record] : records)
            callback(key);
    };
    report(LAYER_PATHS, paths, onPathLoaded);
    report(LAYER_BRIDGES, bridges, onBridgeLoaded);
    report(LAYER_CHARACTERS, characters, onCharacterLoaded);
    report(LAYER_ITEMS, items, onItemLoaded);
    focusedLayer = LAYER_PATHS;
}
