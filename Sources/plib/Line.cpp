/*
 * Builds straight lines and works out where they run, where they cross and how far a point lies
 * from them. The geometry branches on `infinite()`, because a vertical line's intercept is an x
 * and must not enter the y formula. The forms with `ok` test first, so a vertical or parallel line
 * never takes them into the throwing path.
 */
#include "plib/Line.h"

#include "plib/Error.h"

namespace plib {

Line::Line(const Point<float>& a, const Point<float>& b)
{
    // Two equal points also land here and count as drawn downward.
    if (fequals(a.x, b.x)) {
        lineSlope = b.y > a.y ? VERTICAL : -VERTICAL;
        lineIntercept = a.x;
    } else {
        lineSlope = (b.y - a.y) / (b.x - a.x);
        lineIntercept = a.y - lineSlope * a.x;
    }
}

Line::Line(float slope, const Point<float>& through) : lineSlope(slope)
{
    lineIntercept = infinite() ? through.x : through.y - slope * through.x;
}

float Line::get(float x) const
{
    if (infinite())
        throw error("Line::get() slope is infinity!");
    return compute(x);
}

float Line::get(float x, bool* ok) const
{
    if (!ok)
        throw error("Line::get() result pointer is null!");
    *ok = !infinite();
    return *ok ? compute(x) : 0;
}

bool Line::contains(float x, float y) const
{
    return infinite() ? fequals(x, lineIntercept) : fequals(compute(x), y);
}

bool Line::parallel(const Line& other) const
{
    // Upward and downward verticals have the slopes 10000 and -10000, which a plain comparison
    // would call different.
    if (infinite() || other.infinite())
        return infinite() && other.infinite();
    return fequals(lineSlope, other.lineSlope);
}

Point<float> Line::getIntersectsPoint(const Line& other) const
{
    if (parallel(other))
        throw error("Line::getIntersectsPoint() slope is identical!");
    if (infinite())
        return {lineIntercept, other.compute(lineIntercept)};

    // For y = x and y = -x + 4 this is (4 - 0) / (1 + 1) = 2, so they cross at (2, 2).
    const float x = other.infinite() ? other.lineIntercept
                                     : (other.lineIntercept - lineIntercept) / (lineSlope - other.lineSlope);
    return {x, compute(x)};
}

Point<float> Line::getIntersectsPoint(const Line& other, bool* ok) const
{
    if (!ok)
        throw error("Line::getIntersectsPoint() result pointer is null!");
    *ok = !parallel(other);
    return *ok ? getIntersectsPoint(other) : Point<float>();
}

float Line::getVerticalDist(const Point<float>& point) const
{
    if (infinite())
        return std::abs(point.x - lineIntercept);
    // A flat line would divide by zero here, so its perpendicular is given the vertical slope
    // directly.
    const Line perpendicular(fequals(lineSlope, 0) ? VERTICAL : -1 / lineSlope, point);
    return point.dist(getIntersectsPoint(perpendicular));
}

Line Line::move(const Point<float>& offset) const
{
    // Moving y = 2x by (1, 0) gives the intercept 0 + 0 - 2 * 1 = -2.
    return {lineSlope, lineIntercept + (infinite() ? offset.x : offset.y - lineSlope * offset.x)};
}

long long Line::hash() const
{
    return pack_words(static_cast<long long>(lineSlope / TOLERANCE),
                      static_cast<long long>(lineIntercept / TOLERANCE));
}

} // namespace plib
