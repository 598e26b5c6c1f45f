/*
 * Turns a level into numbered lanes and tabulates what follows each lane and how far it is to each
 * edge. The constructor first collects the edges, then links the lanes, then follows those links
 * to the bridges and measures distances, and each stage needs the one before it complete. The two
 * lanes of an edge are stored side by side, which lets plain arithmetic lead from a lane to its
 * edge or its opposite. Points are looked up and compared exactly, without tolerance.
 */
#include "support/player/Track.h"

#include "Game/board/PlayBoard.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <stdexcept>

namespace test::player {

namespace {

using Point = Track::Point;

Point quarterTurned(const Point& vector, bool anticlockwise)
{
    return anticlockwise ? Point(-vector.y, vector.x) : Point(vector.y, -vector.x);
}

Point endOf(const Track::Lane& lane)
{
    return lane.start + lane.direction;
}

/// The orientation in which a bridge has this side open.
int orientationOpening(const Track::Lane& side)
{
    // The result is also an index into a lane's `next`, so both orientations must be 0 or 1.
    return side.direction.y == 0 ? BridgeObject::TOP_AND_BOTTOM_OPEN : BridgeObject::LEFT_AND_RIGHT_OPEN;
}

} // namespace

Track::Track(const PlayBoard& board)
{
    // Bridges go first: of two segments with the same middle only the first is added, so a side
    // keeps its bridge number.
    for (const BridgeObject& bridge : board.getBridges()) {
        for (const plib::Segment& side : bridge.getEdges())
            addEdge(side, bridge.index);
    }
    for (const Junctions::Entry& entry : board.getJunctions().all())
        addEdge(*entry.segment, NONE);
    // The limit also lets every edge number fit the single bytes of `nearestFirst`, which are
    // filled later.
    if (countEdges() > MAX_EDGES || std::ssize(board.getBridges()) > MAX_BRIDGES)
        throw std::length_error("The level is too large for the test player.");

    for (int index = 0; index < std::ssize(lanes); ++index) {
        if (lanes[index].bridge != NONE)
            describeSide(index, board.getBridge(lanes[index].bridge)->centre);
        link(index);
    }
    for (int index = 0; index < std::ssize(lanes); ++index) {
        if (lanes[index].bridge == NONE)
            findExit(index);
    }
    measureDistances(NONE);
}

Track Track::avoiding(int edge) const
{
    Track detours = *this;
    // Only the distances change. The lanes and their links still include the edge.
    detours.measureDistances(edge);
    return detours;
}

Track::Orientations Track::orientationsOf(const PlayBoard& board)
{
    Orientations orientations;
    for (const BridgeObject& bridge : board.getBridges())
        orientations[bridge.index] = bridge.orientation;
    return orientations;
}

int Track::laneOf(const CharacterObject& character) const
{
    return findLane(character.segment->origin(), character.direction);
}

void Track::addEdge(const plib::Segment& segment, int bridge)
{
    if (!edges.emplace(segment.origin(), countEdges()).second)
        return;
    const auto [first, second] = segment.getVertices();
    // Edge 5 gets lanes 10 and 11, one for each way. The number was taken before either lane was
    // added.
    for (const auto& [start, end] : {std::pair(first, second), std::pair(second, first)}) {
        lanesByStart[start].push_back(static_cast<int>(lanes.size()));
        lanes.push_back({.start = start, .direction = end - start, .bridge = bridge});
    }
}

int Track::findLane(const Point& middle, const Point& direction) const
{
    const int candidate = laneOn(edgeAt(middle));
    // An edge has just two directions, so if the first does not match, the other is taken
    // unchecked. A middle without an edge throws.
    return lanes[candidate].direction == direction ? candidate : opposite(candidate);
}

void Track::describeSide(int side, const Point& centre)
{
    Lane& lane = lanes[side];
    const Point outwards = lane.start + lane.direction * 0.5f - centre;
    // For a side to the right of the centre, `outwards` is (0.5, 0) and its anticlockwise turn (0,
    // 0.5), which is half of a lane running along (0, 1). An anticlockwise turn takes that lane to
    // the side around (0, 0.5), running along (-1, 0).
    lane.anticlockwise = quarterTurned(outwards, true) == lane.direction * 0.5f;
    for (const bool anticlockwise : {false, true}) {
        lane.turned[anticlockwise] = findLane(centre + quarterTurned(outwards, anticlockwise),
                                              quarterTurned(lane.direction, anticlockwise));
    }
}

void Track::link(int from)
{
    Lane& lane = lanes[from];
    for (const int onward : lanesByStart.at(endOf(lane))) {
        if (onward == opposite(from))
            continue;
        // A path follows in either orientation, while at a bridge's corner each of the two sides
        // fills the slot in which it is open. From one side to another there is no link, as a side
        // is left by a path.
        if (lanes[onward].bridge == NONE) {
            lane.next = {onward, onward};
        } else if (lane.bridge == NONE) {
            lane.bridgeAtEnd = lanes[onward].bridge;
            lane.next[orientationOpening(lanes[onward])] = onward;
        }
    }
    if (lane.next[0] == NONE)
        lane.next.fill(findLaneAcrossBorder(from));
}

/// The lane that starts from the other loose end at the same height.
int Track::findLaneAcrossBorder(int from) const
{
    const Point exit = endOf(lanes[from]);
    for (const auto& [start, starting] : lanesByStart) {
        // A point where just one lane starts is a loose end. A lane that ends at (9, 3) goes on
        // with the one that starts at (0, 3), say.
        if (starting.size() == 1 && start.y == exit.y && start.x != exit.x)
            return starting.front();
    }
    throw std::invalid_argument("The test player cannot tell where a path leads.");
}

/// A loop without a bridge has none.
void Track::findExit(int from)
{
    int last = from;
    // A lane that itself ends at a bridge is its own exit, 1 cell away. The bound on the cells
    // ends the walk in a loop.
    for (int cells = 1; cells <= countEdges(); ++cells, last = lanes[last].next[0]) {
        if (lanes[last].bridgeAtEnd != NONE) {
            lanes[from].exit = last;
            lanes[from].cellsToExit = static_cast<float>(cells);
            return;
        }
    }
}

void Track::measureDistances(int avoidedEdge)
{
    // Each lane appends its own row, so old rows must go first, or a copied track would keep the
    // old distances.
    distances.clear();
    nearestFirst.clear();
    for (int index = 0; index < std::ssize(lanes); ++index)
        measureFrom(index, avoidedEdge);
}

void Track::measureFrom(int from, int avoidedEdge)
{
    std::vector<float>& cells = distances.emplace_back(countEdges(), UNREACHABLE);
    std::queue<std::pair<int, float>> frontier;
    const auto reach = [&](int onward, float distance) {
        // Each lane adds one cell, so the first visit is the shortest. The avoided edge gets a
        // distance too, but nothing is reached through it.
        if (cells[edgeOf(onward)] == UNREACHABLE) {
            cells[edgeOf(onward)] = distance;
            if (edgeOf(onward) != avoidedEdge)
                frontier.emplace(onward, distance + 1);
        }
    };

    for (frontier.emplace(from, 0.5f); !frontier.empty(); frontier.pop()) {
        const auto [current, distance] = frontier.front();
        // The link is needed besides the shared points, because a lane across the border starts
        // elsewhere.
        reach(lanes[current].next[0], distance);
        for (const int onward : lanesByStart.at(endOf(lanes[current])))
            reach(onward, distance);
    }

    std::vector<std::uint8_t>& order = nearestFirst.emplace_back(countEdges());
    std::iota(order.begin(), order.end(), 0);
    // Edges out of reach come last, and ties stay in the order of their numbers.
    std::ranges::stable_sort(order, {}, [&](int edge) { return cells[edge]; });
}

} // namespace test::player
