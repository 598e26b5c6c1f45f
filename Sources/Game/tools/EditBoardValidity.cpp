/*
 * Judges whether the layout can be a level, giving the first failed rule in a fixed order: items,
 * characters, closed paths, then counts. Paths and bridges are reduced to a set of edge midpoints,
 * and the network is walked from corner to corner across them. The walk reports a bad corner by
 * throwing, which `isNetworkClosed` turns into false.
 */
#include "Game/tools/EditBoard.h"

#include "plib/Error.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int STARS_PER_LEVEL = 3;

template <class Record>
bool allStandOn(const std::map<int, Record>& records, const EditBoard::PointSet& edges)
{
    return std::ranges::all_of(records, [&](const auto& entry) { return edges.contains(entry.second.pos); });
}

template <class Record, class Type>
auto countOfType(const std::map<int, Record>& records, Type type)
{
    return std::ranges::count_if(records, [&](const auto& entry) { return entry.second.type == type; });
}

} // namespace

EditBoard::Validity EditBoard::checkValidity() const
{
    PointSet edges;
    for (const auto& [key, path] : paths)
        edges.insert(path.pos);
    // Tested before the bridges' edges join the set, so an item has to stand on a plain path,
    // while a character may also stand on a bridge.
    if (!allStandOn(items, edges))
        return ITEM_OFF_PATH;

    for (const auto& [key, bridge] : bridges)
        for (const Point& side : openSides(bridge.pos, bridge.orientation))
            edges.insert(side);
    if (!allStandOn(characters, edges))
        return CHARACTER_OFF_PATH;

    return isNetworkClosed(edges) ? checkCounts() : PATHS_NOT_CLOSED;
}

bool EditBoard::isNetworkClosed(const PointSet& edges)
{
    PointSet ends;
    for (const Point& edge : edges) {
        const Point half = isVertical(edge) ? Point(0, 0.5f) : Point(0.5f, 0);
        ends.insert({edge + half, edge - half});
    }

    try {
        PointSet visited;
        for (const Point& vertex : ends)
            if (!visited.contains(vertex))
                checkAdjustedPath(edges, visited, vertex);
    } catch (const plib::terminate_iter&) {
        return false;
    }

    // The walk stops at the border, so ends there are compared across the board: one at (0, 3)
    // needs one at (`COLS`, 3).
    for (int row = 1; row < ROWS; ++row) {
        const auto y = static_cast<float>(row);
        if (ends.contains({0, y}) != ends.contains({COLS, y}))
            return false;
    }
    return true;
}

void EditBoard::checkAdjustedPath(const PointSet& edges, PointSet& visited, const Point& vertex)
{
    if (!checkBoundary(vertex, true))
        return;
    // Marked before going on, or a closed loop would recurse without end.
    visited.insert(vertex);

    std::vector<Point> neighbours;
    // From (2, 3) to (3, 3) the edge lies at (2.5, 3), half a step away.
    for (const Point& step : {Point(1, 0), Point(0, 1), Point(-1, 0), Point(0, -1)})
        if (edges.contains(vertex + step * 0.5f))
            neighbours.push_back(vertex + step);
    if (neighbours.size() != 2)
        throw plib::terminate_iter();

    for (const Point& neighbour : neighbours)
        if (!visited.contains(neighbour))
            checkAdjustedPath(edges, visited, neighbour);
}

EditBoard::Validity EditBoard::checkCounts() const
{
    const auto players = countOfType(characters, CHAR_PLAYER);
    if (bridges.empty())
        return NO_BRIDGE;
    // Also true without characters, as 0 equals 0. Two players and nobody else give `NO_ENEMY`,
    // not `NOT_ONE_PLAYER`.
    if (players == std::ssize(characters))
        return NO_ENEMY;
    if (players != 1)
        return NOT_ONE_PLAYER;
    return countOfType(items, ITEM_STAR) == STARS_PER_LEVEL ? PLAYABLE : NOT_THREE_STARS;
}
