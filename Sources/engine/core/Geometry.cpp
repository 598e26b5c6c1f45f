/*
 * Does the arithmetic behind placing nodes and finding what they cover. Rotation, scale and
 * position become a `Transform`, whose inverse leads back from outer to inner coordinates.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low(std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y));
    const Vec2 high(std::min(farCorner().x, other.farCorner().x),
                    std::min(farCorner().y, other.farCorner().y));
    // Rectangles that lie apart give a negative difference, cut to 0: spans 0 to 10 and 20 to 30
    // leave a width of 10 - 20, so 0.
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {0, 0}};
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Needs the inverted axes above: the inverse has to take this map's origin back to (0, 0).
    result.origin = -result.applyToVector(origin);
    return result;
}

Rect Transform::boundsOf(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // The extents of both edges add up whatever their signs, and the box is centred on the mapped
    // centre.
    const Size size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    return {apply(rect.origin + rect.size.center()) - size.center(), size};
}

Transform Transform::place(Vec2 position, float degrees, Vec2 scale)
{
    // `fromAngle` turns counterclockwise, hence the minus: 90 degrees points the x axis down, to
    // about (0, -1).
    const Vec2 heading = degrees == 0 ? Vec2(1, 0) : Vec2::fromAngle(-degrees);
    return {heading * scale.x, heading.turnedLeft() * scale.y, position};
}

Vec2 Vec2::fromAngle(float degrees)
{
    // In double precision, so that quarter turns come out square.
    const double radians = 2 * std::numbers::pi * degrees / FULL_TURN;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

float Vec2::length() const
{
    return std::hypot(x, y);
}

} // namespace engine
