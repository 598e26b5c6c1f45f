/*
 * Keeps open nodes twice, by position for lookup and by cost for choosing the next, so both must
 * change together. The pool owns every node and frees none before the set itself goes, which keeps
 * parent pointers valid.
 */
#include "plib/AStarNodeSet.h"

#include "plib/Error.h"
#include "plib/Format.h"

#include <algorithm>

namespace plib {

AStarNode* AStarNodeSet::retainNode(const AStarNode* parent, const Point<int>& position, int h, int g)
{
    // A list never moves its elements, so this address stays good as more nodes are added.
    return &nodePool.emplace_front(AStarNode{parent, position, h, g});
}

void AStarNodeSet::addToOpenSet(AStarNode* node)
{
    openNodes.emplace(node->position, node);
    costIndex.emplace(node->cost(), node);
}

void AStarNodeSet::moveToClosedSet(const AStarNode* node)
{
    removeNode(node->position);
    closedCells.insert(node->position);
}

void AStarNodeSet::renewNode(const AStarNode* parent, const Point<int>& position, int h, int g, int oldCost)
{
    // The entry must go while the node still has its old position and is filed under the old cost.
    // It then returns behind others of equal cost.
    removeNode(oldCost, position);
    AStarNode* node = getSpecificNode(position);
    *node = {parent, position, h, g};
    costIndex.emplace(node->cost(), node);
}

void AStarNodeSet::removeNode(const Point<int>& position)
{
    // Read before the erase, as the lookup needs the open entry.
    const int cost = getSpecificNode(position)->cost();
    openNodes.erase(position);
    removeNode(cost, position);
}

void AStarNodeSet::removeNode(int cost, const Point<int>& position)
{
    const auto [first, last] = costIndex.equal_range(cost);
    // Several nodes may share a cost, so the position picks the right one.
    const auto found =
        std::find_if(first, last, [&](const auto& entry) { return entry.second->position == position; });
    if (found == last)
        throw error(make_str("AStarNodeSet::removeNode() matching point not found. cost: %0, p: (%1, %2) ",
                             cost, position.x, position.y));
    costIndex.erase(found);
}

} // namespace plib
