#pragma once

#include "plib/Line.h"

#include <utility>

namespace plib {

template <class T>
class Enumerable;

/// A stretch of a line, held by its midpoint and length. Its two ends do not count as inside it.
struct Segment {
    /// A segment that a ray crosses, and where.
    using Hit = std::pair<Segment, Point<float>>;

    Line line;
    /// The x of the midpoint, or its y if the line is vertical.
    float midCoord = 0;
    float segLength = 0;

    constexpr Segment() = default;
    Segment(const Point<float>& a, const Point<float>& b);
    Segment(const Line& line, const Point<float>& origin, float length);

    /// The midpoint.
    Point<float> origin() const;
    /// The two ends: the right one first, or the upper one if the segment is vertical.
    std::pair<Point<float>, Point<float>> getVertices() const;

    /// Whether `point` is closer to the midpoint than the ends are, on the line or not.
    bool isInnerPoint(const Point<float>& point) const;
    bool containsPoint(float x, float y) const;
    /// The crossing point, or (0, 0) with `ok` cleared.
    Point<float> getIntersectsPoint(const Line& other, bool* ok) const;
    Point<float> getIntersectsPoint(const Segment& other, bool* ok) const;

    Segment move(const Point<float>& offset) const;
    /// A vertical segment's key also tells in which direction it was drawn.
    long long hash() const;

    /// The segments crossed on the way from `from` to `to`, nearest first.
    static Enumerable<Hit> rayCast(const Point<float>& from, const Point<float>& to,
                                   const Enumerable<Segment>& segments);
    /// How many of the segments this one crosses.
    int rayCastCount(const Enumerable<Segment>& segments) const;
    /// The sides of an outline whose last point is its first.
    static Enumerable<Segment> getPolygonFromPoints(const Enumerable<Point<float>>& points);
};

} // namespace plib
