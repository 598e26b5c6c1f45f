// Building the board from a level, and refusing a level that cannot be played.

#include "Game/board/PlayBoard.h"

#include "Game/board/PathSprites.h"
#include "plib/Error.h"
#include "plib/Format.h"
#include "plib/Numeric.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

namespace {

using Point = PlayBoard::Point;

/// The middles of the paths that lie just off the screen, where a gem could not be seen.
constexpr float LEFT_STUB = -0.5f;
constexpr float RIGHT_STUB = BOARD_COLS + 0.5f;

// The player is a little faster than an ordinary enemy, but slower than the runners and both kinds
// of bridge turner.
float speedOf(CharacterType type)
{
    switch (type) {
    case CHAR_PLAYER:
        return 2.2f;
    case CHAR_RUNNER:
    case CHAR_BRIDGE_TURNER:
        return 5;
    case CHAR_TURNER_BRIDGE_TURNER:
        return 3;
    default:
        return 2;
    }
}

Point toVector(sxlib::QuadDirection direction)
{
    switch (direction) {
    case sxlib::QuadDirection::Right:
        return {1, 0};
    case sxlib::QuadDirection::Up:
        return {0, 1};
    case sxlib::QuadDirection::Left:
        return {-1, 0};
    case sxlib::QuadDirection::Down:
        return {0, -1};
    }
    throw plib::error("PlayBoard::addCharacter() Unexpected direction is caught.");
}

/// A message whose "%0" is a place on the board.
std::string describe(const char* pattern, const Point& place)
{
    std::ostringstream text;
    text << '(' << place.x << ", " << place.y << ')';
    return plib::make_str(pattern, text.str());
}

} // namespace

void PlayBoard::init(const MapData* data)
{
    // The size comes first, because every conversion from a cell to a board point needs `rows`.
    rows = data->getRows();
    cols = data->getCols();
    layout = std::make_shared<Layout>();
    // Characters are placed by looking up the segments that meet at a junction, so the paths must
    // exist before them.
    init_paths(data);

    for (const auto* entries : {&data->getCharH(), &data->getCharV()}) {
        for (const auto& [cell, info] : *entries)
            addCharacter(cell, info);
    }
    for (const auto& [cell, info] : data->getItemH())
        addItem(cell, info, true);
    for (const auto& [cell, info] : data->getItemV())
        addItem(cell, info, false);
    // This stands before the gems and the focused bridge, since both ask for the player and would
    // have none in a refused level.
    refuseUnplayable();

    init_spritepts();
    init_gems();
    focusedBridge = findFocusedBridge();
}

/// The middle of a cell's lower or right edge. A level counts its rows from the top.
Point PlayBoard::toBoardPoint(plib::MiniPoint cell, bool horizontal) const
{
    // With 10 rows, cell (3, 2) has its lower left corner at (3, 7). Its lower edge has the middle
    // (3.5, 7) and its right edge (4, 7.5).
    const Point lowerLeft(cell.x, static_cast<float>(rows - cell.y - 1));
    return lowerLeft + (horizontal ? Point(0.5f, 0) : Point(1, 0.5f));
}

plib::Segment PlayBoard::makeEdge(plib::MiniPoint cell, bool horizontal) const
{
    // For cell (3, 2) of 10 rows, the horizontal edge runs from (3, 7) to (4, 7) and the vertical
    // one from (4, 7) to (4, 8).
    const Point middle = toBoardPoint(cell, horizontal);
    const Point half = horizontal ? Point(0.5f, 0) : Point(0, 0.5f);
    return {middle - half, middle + half};
}

void PlayBoard::init_paths(const MapData* data)
{
    addBridges(data->getPathH(), true);
    addBridges(data->getPathV(), false);

    WarpPaths warpPaths;
    addPaths(data->getPathH(), true, warpPaths);
    addPaths(data->getPathV(), false, warpPaths);

    // The grid's edges come first, and so win over a warp path that ends on one.
    for (const Point& point : collectJunctionPoints()) {
        // Any junction on the boundary gets a target, whether or not it is a dead end. stepAhead
        // uses it only where no other segment continues.
        if (isOnBoundary(point))
            layout->warpTargets.emplace(point, makeWarpTargetForBoundary(point));
    }
    for (const auto& [id, paths] : warpPaths)
        linkWarpPair(id, paths);
    // This must come last, as a dead end is accepted only if one of the steps above gave it a warp
    // target.
    refuseDeadEnds();
}

void PlayBoard::addPaths(const MapData::CellMap<PathInfo>& paths, bool horizontal, WarpPaths& warpPaths)
{
    for (const auto& [cell, info] : paths) {
        if (info.type != PATH_PLAIN && info.type != PATH_WARP)
            continue;
        // Junctions, warp pairs and characters keep this address, so the container must leave its
        // elements in place while it grows.
        const plib::Segment* segment = &layout->segments.emplace_back(makeEdge(cell, horizontal));
        junctions.add(segment);
        if (info.type == PATH_WARP)
            warpPaths[info.warp].push_back(segment);
    }
}

/// Pairs horizontal bridge edges down each column, or vertical ones along each row.
void PlayBoard::addBridges(const MapData::CellMap<PathInfo>& paths, bool horizontal)
{
    // By the column or row that they lie in, and then by their place in it.
    std::map<std::pair<int, int>, plib::MiniPoint> halves;
    // The key puts the shared column or row first, so edges that belong together sort next to each
    // other. Horizontal edges in cells (4, 2) and (4, 3) get the keys (4, 2) and (4, 3); vertical
    // ones in cells (2, 5) and (3, 5) get (5, 2) and (5, 3).
    for (const auto& [cell, info] : paths) {
        if (info.type == PATH_BRIDGE)
            halves.emplace(horizontal ? std::pair(cell.x, cell.y) : std::pair(cell.y, cell.x), cell);
    }

    // Taking the smallest key each time pairs neighbours from the start of a line: edges at 2, 3,
    // 4 and 5 of one column become the bridges 2-3 and 4-5.
    while (!halves.empty()) {
        const auto [place, cell] = *halves.begin();
        halves.erase(place);
        // An edge outside the grid is dropped before a partner is sought. One at row -1 therefore
        // does not use up the edge at row 0, which stays free to pair with row 1.
        if (cell.x < 0 || cell.x >= cols || cell.y < 0 || cell.y >= rows)
            continue;
        // Extracting also removes the partner, so it does not come up later as the first half of
        // another bridge.
        const auto partner = halves.extract({place.first, place.second + 1});
        if (!partner)
            throw std::out_of_range(describe("PlayBoard::init() the bridge edge at %0 has no partner.",
                                             toBoardPoint(cell, horizontal)));
        addBridge(makeEdge(cell, horizontal), makeEdge(partner.mapped(), horizontal));
    }
}

void PlayBoard::addBridge(const plib::Segment& first, const plib::Segment& second)
{
    BridgeObject& bridge = bridges.emplace_back(&first, &second);
    bridge.index = static_cast<int>(bridges.size()) - 1;
    // Every side is known by its address as part of this bridge, but only the open sides join the
    // junctions. A closed side can be recognised by bridgeOf and yet not be walked onto.
    for (const plib::Segment& side : bridge.getEdges())
        layout->bridgeKeys.emplace(&side, bridge.index);
    for (const plib::Segment* side : bridge.openSides())
        junctions.add(side);
}

std::vector<Point> PlayBoard::collectJunctionPoints() const
{
    std::vector<Point> points;
    for (const auto& [pointHash, segment] : junctions.all()) {
        // Comparing with the last point alone is enough only while `junctions.all()` keeps equal
        // hashes next to each other.
        if (!points.empty() && points.back().hash() == pointHash)
            continue;
        const auto [first, second] = segment->getVertices();
        // A segment is filed under both of its ends, and the hash tells which end this entry
        // stands for.
        points.push_back(first.hash() == pointHash ? first : second);
    }
    return points;
}

/// On an edge of the grid, its four corners aside.
bool PlayBoard::isOnBoundary(const Point& point) const
{
    const int x = plib::fround(point.x);
    const int y = plib::fround(point.y);
    return ((x == 0 || x == cols) && y > 0 && y < rows) || ((y == 0 || y == rows) && x > 0 && x < cols);
}

WarpTarget PlayBoard::makeWarpTargetForBoundary(const Point& point) const
{
    const auto width = static_cast<float>(cols);
    const auto height = static_cast<float>(rows);
    const bool sideways = plib::fequals(point.x, 0) || plib::fequals(point.x, width);
    // On a grid 10 wide and 8 high, (0, 3) leads to (10, 3), and (4, 0) leads to (4, 8).
    const Point opposite = sideways ? Point(width - point.x, point.y) : Point(point.x, height - point.y);

    // Bridge sides are passed over, so that the exit is a path which no turn can move. A level
    // with no such path opposite is refused.
    for (const auto& entry : junctions.at(opposite)) {
        if (bridgeOf(entry.segment) == NO_BRIDGE)
            return {entry.segment, opposite};
    }
    throw plib::error("PlayBoard::makeWarpTargetForBoundary() failed to find proper target.");
}

void PlayBoard::linkWarpPair(int id, const std::vector<const plib::Segment*>& paths)
{
    if (paths.size() < 2)
        throw std::out_of_range(plib::make_str("PlayBoard::init() warp %0 has only one path.", id));

    const auto freeEndOf = [this](const plib::Segment* path) {
        const auto [first, second] = path->getVertices();
        // The free end is the one where nothing but this path meets. If that is not `first`,
        // `second` is taken without a further test.
        return WarpTarget{path, junctions.at(first).size() == 1 ? first : second};
    };
    const WarpTarget one = freeEndOf(paths[0]);
    const WarpTarget other = freeEndOf(paths[1]);
    // Each end stores the other, so the warp works both ways. If a point already has a target,
    // `emplace` keeps the old one.
    layout->warpTargets.emplace(one.point, other);
    layout->warpTargets.emplace(other.point, one);
}

/// A turn leaves one side at each corner of its bridge, so no dead end can appear later.
void PlayBoard::refuseDeadEnds() const
{
    for (const Point& point : collectJunctionPoints()) {
        // A count of one means that findAnotherSegment finds nothing here. stepAhead then looks
        // the point up in `warpTargets`, which this check makes sure will succeed.
        if (junctions.at(point).size() == 1 && !layout->warpTargets.contains(point))
            throw plib::error(describe("PlayBoard::init() the dead end at %0 leads nowhere.", point));
    }
}

void PlayBoard::addCharacter(plib::MiniPoint cell, const CharacterInfo& info)
{
    // Its direction says which edge of the cell a character stands on, whichever map it came from.
    const Point direction = toVector(info.dir);
    const Point position = toBoardPoint(cell, direction.y == 0);
    // Half a unit ahead lies the end of the segment underfoot. Someone at (3.5, 7) facing right is
    // looked up at (4, 7), and of the segments meeting there the one with its middle at (3.5, 7)
    // is taken.
    const auto candidates = junctions.at(position + direction * 0.5f);
    const auto underfoot =
        std::ranges::find(candidates, position, [](const auto& entry) { return entry.segment->origin(); });
    if (underfoot == candidates.end())
        throw plib::error("PlayBoard::addCharacter() failed to find matching segment.");

    CharacterObject& character = characters.emplace_back();
    // The id is the index in `characters`, and it is what `playerIdx` is compared with. If a level
    // holds several players, the last one added counts.
    character.id = static_cast<int>(characters.size()) - 1;
    character.type = info.type;
    character.lev = info.lev;
    character.segment = character.startSegment = underfoot->segment;
    character.position = character.startPosition = position;
    character.direction = character.startDirection = direction;
    character.speed = character.startSpeed = speedOf(info.type);
    character.triggers = makeTriggers(info.type);
    if (info.type == CHAR_PLAYER)
        playerIdx = character.id;
}

void PlayBoard::addItem(const Point& position, const ItemInfo& info)
{
    // A duration of zero or less means that the item does not run out.
    const float lifetime = info.dur > 0 ? static_cast<float>(info.dur) : ItemObject::FOREVER;
    // The id is the item's index, which `land` relies on when it looks up a floating item. Items
    // must therefore keep their places in the list.
    items.push_back({.id = static_cast<int>(items.size()),
                     .type = info.type,
                     .position = position,
                     .remaining = lifetime,
                     .lifetime = lifetime});
}

void PlayBoard::addItem(plib::MiniPoint cell, const ItemInfo& info, bool horizontal)
{
    addItem(toBoardPoint(cell, horizontal), info);
}

void PlayBoard::refuseUnplayable() const
{
    // The order matters: the search for a bridge starts from the player, so there must be one.
    if (playerIdx < 0)
        throw plib::error("PlayBoard::init() the level has no player.");
    if (bridges.empty())
        throw plib::error("PlayBoard::init() the level has no bridge.");
    if (!findBridgeAhead())
        throw plib::error(describe("PlayBoard::init() the path of the player at %0 never reaches a bridge.",
                                   getPlayer().position));
}

void PlayBoard::init_spritepts()
{
    layout->pathPoints = path_sprites::pieces(layout->segments);
    layout->glowPoints = path_sprites::glows(layout->segments);
}

/// A gem lies in the middle of every plain and warp path on which no item lies and the player does not start.
void PlayBoard::init_gems()
{
    std::unordered_set<Point> occupied{getPlayer().position};
    for (const ItemObject& item : items)
        occupied.insert(item.position);

    for (const plib::Segment& segment : layout->segments) {
        const Point middle = segment.origin();
        const bool offScreen = plib::fequals(middle.x, LEFT_STUB) || plib::fequals(middle.x, RIGHT_STUB);
        if (!offScreen && !occupied.contains(middle))
            gems.push_back(middle);
    }
}
