/*
 * Turns a line, a midpoint coordinate and a length into ends, crossings and keys. Crossings are
 * found on the endless lines first and then kept only if they lie within half a length of each
 * midpoint, which is enough because such a point is already on the line.
 */
#include "plib/Segment.h"

#include "plib/Error.h"

namespace plib {

Segment::Segment(const Point<float>& a, const Point<float>& b)
    : Segment(Line(a, b), (a + b) * 0.5f, a.dist(b))
{
}

Segment::Segment(const Line& line, const Point<float>& origin, float length)
    : line(line), midCoord(line.infinite() ? origin.y : origin.x), segLength(length)
{
}

Point<float> Segment::origin() const
{
    if (line.infinite())
        return {line.lineIntercept, midCoord};
    return {midCoord, line.compute(midCoord)};
}

std::pair<Point<float>, Point<float>> Segment::getVertices() const
{
    if (line.infinite())
        return {{line.lineIntercept, midCoord + segLength / 2},
                {line.lineIntercept, midCoord - segLength / 2}};

    // The cosine of the slope's angle is the share of the length that runs along x. With slope
    // 0.75 and length 5 it is 0.8, so the ends lie 2 to either side of the midpoint.
    const float halfWidth = std::cos(std::atan(line.lineSlope)) * segLength / 2;
    const float right = midCoord + halfWidth;
    const float left = midCoord - halfWidth;
    return {{right, line.compute(right)}, {left, line.compute(left)}};
}

bool Segment::isInnerPoint(const Point<float>& point) const
{
    return origin().dist(point) < segLength / 2;
}

bool Segment::containsPoint(float x, float y) const
{
    return isInnerPoint({x, y}) && line.contains(x, y);
}

Point<float> Segment::getIntersectsPoint(const Line& other, bool* ok) const
{
    if (!ok)
        throw error("Segment::getIntersectsPoint() result pointer is null!");
    const Point<float> crossing = line.getIntersectsPoint(other, ok);
    *ok = *ok && isInnerPoint(crossing);
    return *ok ? crossing : Point<float>();
}

Point<float> Segment::getIntersectsPoint(const Segment& other, bool* ok) const
{
    // This call also rejects a null `ok`, so it must come before `ok` is read.
    const Point<float> crossing = getIntersectsPoint(other.line, ok);
    *ok = *ok && other.isInnerPoint(crossing);
    return *ok ? crossing : Point<float>();
}

Segment Segment::move(const Point<float>& offset) const
{
    return {line.move(offset), origin() + offset, segLength};
}

long long Segment::hash() const
{
    constexpr long long EVEN_BYTES = 0x00ff00ff00ff00ff;
    // Alternate bytes come from the midpoint's key and the line's, so both shape the result.
    return (origin().hash() & EVEN_BYTES) | (line.hash() & ~EVEN_BYTES);
}

} // namespace plib
