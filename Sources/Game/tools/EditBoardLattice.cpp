/*
 * Converts between free points, the lattice of edge and tile midpoints, and level-file cells.
 * Board y grows upward while cell rows count down from the top, hence the subtraction from `ROWS`.
 * An edge's orientation follows from its position alone: a whole x means vertical, and the
 * conversion to a cell builds on that test.
 */
#include "Game/tools/EditBoard.h"

#include "plib/Error.h"
#include "plib/Rect.h"

using plib::fround;
using sxlib::Orientation;
using sxlib::QuadDirection;

EditBoard::Point EditBoard::getNormalizedEdge(const Point& point)
{
    // Turned by 45 degrees, the midpoints of the edges form a square lattice.
    constexpr auto STEP = static_cast<float>(std::numbers::sqrt2 / 2);
    // Neighbouring midpoints are sqrt(2)/2 apart, and (0.5, 0) turns to about 0.354 on each axis,
    // sign aside, which is why the lattice is offset by `STEP / 2`.
    const plib::SlopedPoint<45> turned(point);
    return plib::SlopedPoint<45>(fround(turned.x, STEP, STEP / 2), fround(turned.y, STEP, STEP / 2))
        .toFloatPoint();
}

EditBoard::Point EditBoard::getNormalizedTile(const Point& point)
{
    return {fround(point.x, 1, 0.5f), fround(point.y, 1, 0.5f)};
}

bool EditBoard::checkBoundary(const Point& point, bool whole)
{
    const float insetX = plib::TOLERANCE;
    // Placement excludes y up to 0.5, so the lowest horizontal edge is at y = 1 and the lowest
    // vertical one at 1.5.
    const float insetY = plib::TOLERANCE + (whole ? 0 : 0.5f);
    return plib::Rect<float>(insetX, insetY, COLS - 2 * insetX, ROWS - 2 * insetY).contains(point);
}

plib::MiniPoint EditBoard::toMiniPoint(const Point& edge)
{
    // The horizontal edge (2.5, 3) gives the corner (2, 4), so cell (2, `ROWS` - 4).
    const Point topLeft = edge + (isVertical(edge) ? Point(-1, 0.5f) : Point(-0.5f, 1));
    return {static_cast<short>(fround(topLeft.x)), static_cast<short>(ROWS - fround(topLeft.y))};
}

EditBoard::Point EditBoard::toBoardPoint(plib::MiniPoint cell, QuadDirection side)
{
    const Point topLeft(cell.x, static_cast<float>(ROWS - cell.y));
    if (side == QuadDirection::Down)
        return topLeft + Point(0.5f, -1);
    if (side == QuadDirection::Right)
        return topLeft + Point(1, -0.5f);
    throw plib::error("EditBoard::toBoardPoint() Unexpected direction is caught.");
}

EditBoard::Point EditBoard::toBoardPoint(plib::MiniPoint a, plib::MiniPoint b)
{
    // Halves in one column are the top and bottom edges of the tile, so its centre lies half a
    // cell below the upper one.
    if (a.x == b.x)
        return toBoardPoint(a, QuadDirection::Down) + Point(0, -0.5f);
    return toBoardPoint(a, QuadDirection::Right) + Point(0.5f, 0);
}

bool EditBoard::isVertical(const Point& edge)
{
    return plib::fdevided(edge.x, 1);
}

Orientation EditBoard::orientationOf(const Point& edge)
{
    return isVertical(edge) ? Orientation::Vertical : Orientation::Horizontal;
}

QuadDirection EditBoard::defaultDirection(const Point& edge)
{
    return isVertical(edge) ? QuadDirection::Up : QuadDirection::Right;
}

std::array<EditBoard::Point, 2> EditBoard::openSides(const Point& tile, Orientation orientation)
{
    const Point half = orientation == Orientation::Horizontal ? Point(0, 0.5f) : Point(0.5f, 0);
    return {tile + half, tile - half};
}
