/*
 * Works out the sides of a bridge's cell and answers questions about them. The constructor derives
 * all four sides from the centre, in anticlockwise order, and the other methods hand out pointers
 * into that one array or search it. A quarter turn is therefore a step of one place in the array.
 */
#include "Game/board/BridgeObject.h"

#include "Game/board/CharacterObject.h"

#include <algorithm>
#include <tuple>

namespace {

using Point = plib::Point<float>;

/// Anticlockwise from the upper right.
std::array<Point, 4> cornersAround(const Point& centre)
{
    return {centre + Point(0.5f, 0.5f), centre + Point(-0.5f, 0.5f), centre + Point(-0.5f, -0.5f),
            centre + Point(0.5f, -0.5f)};
}

/// The upright sides run upwards, as the board's own paths do: a segment's hash tells the two ways apart.
BridgeObject::Edges edgesAround(const Point& centre)
{
    const auto [upperRight, upperLeft, lowerLeft, lowerRight] = cornersAround(centre);
    return {plib::Segment(lowerRight, upperRight), plib::Segment(upperLeft, upperRight),
            plib::Segment(lowerLeft, upperLeft), plib::Segment(lowerLeft, lowerRight)};
}

} // namespace

// Members are initialised in the order of their declaration, so `centre` must stay declared before
// `edges`, which is built from it.
BridgeObject::BridgeObject(const plib::Segment* first, const plib::Segment* second)
    : orientation(first->line.infinite() ? LEFT_AND_RIGHT_OPEN : TOP_AND_BOTTOM_OPEN),
      centre((first->origin() + second->origin()) * 0.5f),
      edges(std::make_shared<const Edges>(edgesAround(centre)))
{
    std::tie(corners[0], corners[1]) = first->getVertices();
    std::tie(corners[2], corners[3]) = second->getVertices();
}

std::array<const plib::Segment*, 2> BridgeObject::openSides() const
{
    return orientation == TOP_AND_BOTTOM_OPEN ? std::array{top(), bottom()} : std::array{left(), right()};
}

const plib::Segment* BridgeObject::turnedSide(const plib::Segment* side, bool anticlockwise) const
{
    // The subtraction needs a pointer into this very array, not to an equal segment elsewhere.
    // Adding 3 steps back by one: from right (0), anticlockwise gives top (1) and clockwise gives
    // bottom (3).
    const auto place = side - getEdges().data();
    return &getEdges()[(place + (anticlockwise ? 1 : 3)) % 4];
}

bool BridgeObject::containsPath(const plib::Segment* path) const
{
    // Compares hashes, since a path may be another object than the side that it lies on.
    return path && std::ranges::any_of(getEdges(), [key = path->hash()](const plib::Segment& edge) {
               return edge.hash() == key;
           });
}

int BridgeObject::getEntryDirection(const CharacterObject& character) const
{
    const auto around = cornersAround(centre);
    int nearest = 0;
    for (int corner = 1; corner < std::ssize(around); ++corner) {
        if (character.position.dist(around[corner]) <= character.position.dist(around[nearest]))
            nearest = corner;
    }
    return nearest;
}
