#pragma once

#include "plib/Point.h"

#include <forward_list>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace plib {

/// A cell that a search has reached, and the way it came.
struct AStarNode {
    const AStarNode* parent = nullptr;
    Point<int> position;
    /// The estimated cost from here to the goal.
    int h = 0;
    /// The cost from the start to here.
    int g = 0;

    int cost() const { return h + g; }
};

/// The bookkeeping of one search: its nodes, which of them are open, and which cells are done.
class AStarNodeSet {
public:
    /// A new node that lives as long as this set. It is not open yet.
    AStarNode* retainNode(const AStarNode* parent, const Point<int>& position, int h, int g);
    void addToOpenSet(AStarNode* node);
    void moveToClosedSet(const AStarNode* node);
    /// Gives the open node at `position` a cheaper way there.
    void renewNode(const AStarNode* parent, const Point<int>& position, int h, int g, int oldCost);
    /// Takes a node out of the open ones.
    void removeNode(const Point<int>& position);
    /// Takes a node out of the cost index only.
    void removeNode(int cost, const Point<int>& position);

    /// The cheapest open node; of equals, the one that was opened first.
    AStarNode* getNextNode() const { return costIndex.begin()->second; }
    AStarNode* getSpecificNode(const Point<int>& position) const { return openNodes.at(position); }
    /// The number of open nodes.
    int getCount() const { return static_cast<int>(openNodes.size()); }
    bool isOpenSet(const Point<int>& position) const { return openNodes.contains(position); }
    bool isClosedSet(const Point<int>& position) const { return closedCells.contains(position); }

private:
    std::multimap<int, AStarNode*> costIndex;
    std::unordered_map<Point<int>, AStarNode*> openNodes;
    std::unordered_set<Point<int>> closedCells;
    std::forward_list<AStarNode> nodePool;
};

} // namespace plib
