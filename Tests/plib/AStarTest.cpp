#include "plib/AStarField.h"

#include <gmock/gmock.h>

using plib::AStarField;
using testing::ElementsAre;
using Cell = plib::Point<int>;

namespace {

struct Grid final : AStarFieldDelegate {
    std::unordered_set<Cell> blocked;
    bool allowsDiagonals = true;

    bool isBlocked(const Cell& cell) override { return blocked.contains(cell); }
    bool canMove(const Cell& from, const Cell& to) override
    {
        return allowsDiagonals || from.manhattanDist(to) == 1;
    }
};

} // namespace

TEST(AStar, TakesDiagonalsButCutsNoCorner)
{
    Grid grid;
    AStarField field(5, 5, grid);
    ASSERT_TRUE(field.findPath({0, 0}, {4, 2}));
    EXPECT_THAT(field.getRoute(), ElementsAre(Cell(0, 0), Cell(1, 1), Cell(2, 2), Cell(3, 2), Cell(4, 2)));

    grid.blocked = {{1, 1}};
    ASSERT_TRUE(field.findPath({0, 0}, {2, 2}));
    EXPECT_THAT(field.getRoute(), ElementsAre(Cell(0, 0), Cell(1, 0), Cell(2, 0), Cell(2, 1), Cell(2, 2)));

    grid.allowsDiagonals = false;
    ASSERT_TRUE(field.findPath({3, 3}, {4, 4}));
    EXPECT_THAT(field.getRoute(), ElementsAre(Cell(3, 3), Cell(4, 3), Cell(4, 4)));
}

TEST(AStar, KeepsTheLastRouteWhenThereIsNoNewOne)
{
    Grid grid;
    grid.blocked = {{1, 0}, {1, 1}, {1, 2}};
    AStarField field(3, 3, grid);
    ASSERT_TRUE(field.findPath({0, 1}, {0, 1}));

    for (const Cell goal : {Cell(2, 0), Cell(1, 1), Cell(0, 3)})
        EXPECT_FALSE(field.findPath({0, 0}, goal));
    EXPECT_THAT(field.getRoute(), ElementsAre(Cell(0, 1)));
}

TEST(AStar, ARenewedNodeMovesUpInTheOpenSet)
{
    plib::AStarNodeSet nodes;
    nodes.addToOpenSet(nodes.retainNode(nullptr, {0, 0}, 0, 5));
    nodes.addToOpenSet(nodes.retainNode(nullptr, {1, 0}, 0, 9));
    nodes.renewNode(nullptr, {1, 0}, 0, 4, 9);
    EXPECT_EQ(nodes.getNextNode()->position, Cell(1, 0));
    nodes.moveToClosedSet(nodes.getNextNode());
    EXPECT_EQ(nodes.getNextNode()->position, Cell(0, 0));
}
