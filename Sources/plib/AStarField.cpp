/*
 * Searches a grid by repeatedly taking the open cell with the lowest estimated total cost, closing
 * it and trying its neighbours, until the goal is taken or no cell is open. Each search has its
 * own node set, which owns the nodes, so the route is copied out as positions before the set is
 * destroyed. The delegate is kept by pointer and must outlive the field.
 */
#include "plib/AStarField.h"

#include <array>

namespace plib {

namespace {

constexpr int CELL_COST = 100;
// Listed in turning order, so that each step and the next, wrapping at the end, are at right
// angles and add up to a diagonal.
constexpr std::array<Point<int>, 4> AXIS_STEPS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

} // namespace

AStarField::AStarField(int width, int height, AStarFieldDelegate& delegate)
    : width(width), height(height), delegate(&delegate)
{
}

bool AStarField::findPath(const Point<int>& start, const Point<int>& goal)
{
    // A start that equals the goal passes and gives a route of one cell.
    if (!isValid(start) || !isValid(goal) || delegate->isBlocked(start) || delegate->isBlocked(goal))
        return false;

    AStarNodeSet nodes;
    nodes.addToOpenSet(nodes.retainNode(nullptr, start, manhattanDist(goal - start, CELL_COST), 0));
    while (nodes.getCount() > 0) {
        const AStarNode* current = nodes.getNextNode();
        if (current->position == goal) {
            recordRoute(current);
            return true;
        }
        // The node itself stays alive in the set's pool, so expand() may still read it and make it
        // a parent.
        nodes.moveToClosedSet(current);
        expand(nodes, *current, goal);
    }
    return false;
}

void AStarField::expand(AStarNodeSet& nodes, const AStarNode& current, const Point<int>& goal)
{
    std::array<bool, AXIS_STEPS.size()> entered{};
    for (std::size_t i = 0; i < AXIS_STEPS.size(); ++i)
        entered[i] = tryStep(nodes, current, AXIS_STEPS[i], goal);

    // A diagonal is tried only if both straight steps beside it succeeded: (1, 0) and (0, 1) allow
    // (1, 1).
    for (std::size_t i = 0; i < AXIS_STEPS.size(); ++i) {
        const std::size_t next = (i + 1) % AXIS_STEPS.size();
        if (entered[i] && entered[next])
            tryStep(nodes, current, AXIS_STEPS[i] + AXIS_STEPS[next], goal);
    }
}

bool AStarField::tryStep(AStarNodeSet& nodes, const AStarNode& current, const Point<int>& step,
                         const Point<int>& goal)
{
    const Point<int> cell = current.position + step;
    if (!isValid(cell) || delegate->isBlocked(cell) || !delegate->canMove(current.position, cell) ||
        nodes.isClosedSet(cell))
        return false;

    // A straight step adds 100, a diagonal one 141.
    const int g = current.g + euclideanDist(step, CELL_COST);
    // A goal 3 across and 2 up is estimated at 500, though two diagonals and a straight step cost
    // 382.
    const int h = manhattanDist(goal - cell, CELL_COST);
    // The estimate depends on the cell alone, so a lower sum means a cheaper way from the start.
    // On a tie the older way stays.
    if (!nodes.isOpenSet(cell))
        nodes.addToOpenSet(nodes.retainNode(&current, cell, h, g));
    else if (const int oldCost = nodes.getSpecificNode(cell)->cost(); g + h < oldCost)
        nodes.renewNode(&current, cell, h, g, oldCost);
    return true;
}

void AStarField::recordRoute(const AStarNode* last)
{
    // Parents lead from goal to start, and adding at the front turns the order round.
    route.clear();
    for (const AStarNode* node = last; node; node = node->parent)
        route.push_front(node->position);
}

bool AStarField::isValid(const Point<int>& cell) const
{
    return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
}

int AStarField::euclideanDist(const Point<int>& d, int unit) const
{
    return fround(d.size() * static_cast<float>(unit));
}

int AStarField::manhattanDist(const Point<int>& d, int unit) const
{
    return unit * d.manhattanDist({});
}

} // namespace plib
