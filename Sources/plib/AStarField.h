#pragma once

#include "plib/AStarNodeSet.h"

#include <forward_list>

/// What a search asks of the owner of its grid.
class AStarFieldDelegate {
public:
    virtual bool isBlocked(const plib::Point<int>& cell) = 0;
    virtual bool canMove(const plib::Point<int>& from, const plib::Point<int>& to) = 0;

protected:
    ~AStarFieldDelegate() = default;
};

namespace plib {

/// An A* search over a grid, with steps in eight directions that never cut a corner. Its estimate
/// ignores diagonals, so it is quick but does not always find the cheapest route.
class AStarField {
public:
    AStarField(int width, int height, AStarFieldDelegate& delegate);

    /// Whether there is a route. If not, the last one found stays.
    bool findPath(const Point<int>& start, const Point<int>& goal);
    /// The cells of the last route found, from its start to its goal.
    const std::forward_list<Point<int>>& getRoute() const { return route; }

    bool isValid(const Point<int>& cell) const;
    int euclideanDist(const Point<int>& d, int unit) const;
    int manhattanDist(const Point<int>& d, int unit) const;

private:
    void expand(AStarNodeSet& nodes, const AStarNode& current, const Point<int>& goal);
    /// Opens or improves the neighbour one step away; false if it cannot be entered.
    bool tryStep(AStarNodeSet& nodes, const AStarNode& current, const Point<int>& step,
                 const Point<int>& goal);
    void recordRoute(const AStarNode* last);

    int width = 0;
    int height = 0;
    std::forward_list<Point<int>> route;
    AStarFieldDelegate* delegate = nullptr;
};

} // namespace plib
