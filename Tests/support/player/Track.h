#pragma once

#include "plib/Point.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

class PlayBoard;
struct CharacterObject;
namespace plib {
struct Segment;
}

namespace test::player {

/// A level's paths as small numbered tables, for looking ahead quickly. An edge is a path or a side
/// of a bridge, open or not; a lane is an edge and one of the two ways along it.
class Track {
public:
    using Point = plib::Point<float>;

    static constexpr int NONE = -1;
    static constexpr int MAX_EDGES = 256;
    static constexpr int MAX_BRIDGES = 40;
    static constexpr float UNREACHABLE = 1000;

    using EdgeSet = std::bitset<MAX_EDGES>;
    /// Each bridge's `orientation`.
    using Orientations = std::bitset<MAX_BRIDGES>;

    struct Lane {
        Point start;
        Point direction;
        /// The bridge that it is a side of.
        int bridge = NONE;
        /// The bridge with a corner at its end.
        int bridgeAtEnd = NONE;
        /// The lane that follows, by the orientation of that bridge.
        std::array<int, 2> next{NONE, NONE};
        /// Of a path: the last lane before a bridge, and the cells from this lane's start to that bridge.
        int exit = NONE;
        float cellsToExit = 0;
        /// Of a bridge's side: whether it runs anticlockwise round the centre, and where a clockwise
        /// and an anticlockwise turn take it.
        bool anticlockwise = false;
        std::array<int, 2> turned{NONE, NONE};
    };

    /// The paths must run in every position of the bridges, and wrap only at the side borders.
    explicit Track(const PlayBoard& board);

    /// The same track, on which the distances are measured without passing one edge.
    Track avoiding(int edge) const;

    static Orientations orientationsOf(const PlayBoard& board);
    static int edgeOf(int lane) { return lane / 2; }
    static int laneOn(int edge) { return edge * 2; }
    static int opposite(int lane) { return lane ^ 1; }

    int countEdges() const { return edgeOf(static_cast<int>(lanes.size())); }
    const Lane& lane(int index) const { return lanes[index]; }
    int laneOf(const CharacterObject& character) const;
    int edgeAt(const Point& middle) const { return edges.at(middle); }

    int follow(int from, const Orientations& orientations) const
    {
        const Lane& current = lanes[from];
        return current.next[current.bridgeAtEnd != NONE && orientations[current.bridgeAtEnd]];
    }

    /// Cells from the end of a lane to the middle of an edge, for one who turns bridges as needed.
    float distance(int from, int edge) const { return distances[from][edge]; }
    /// All edges, the nearest to the lane's end first.
    const std::vector<std::uint8_t>& edgesByDistance(int from) const { return nearestFirst[from]; }

private:
    void addEdge(const plib::Segment& segment, int bridge);
    int findLane(const Point& middle, const Point& direction) const;
    void describeSide(int side, const Point& centre);
    void link(int from);
    int findLaneAcrossBorder(int from) const;
    void findExit(int from);
    void measureDistances(int avoidedEdge);
    void measureFrom(int from, int avoidedEdge);

    std::vector<Lane> lanes;
    std::unordered_map<Point, int> edges; ///< by their middles
    std::unordered_map<Point, std::vector<int>> lanesByStart;
    std::vector<std::vector<float>> distances;
    std::vector<std::vector<std::uint8_t>> nearestFirst;
};

} // namespace test::player
