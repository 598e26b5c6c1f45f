#pragma once

#include "plib/Point.h"

namespace plib {

/// An upright rectangle from its lower left corner. Its edges belong to it.
template <class T>
struct Rect {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    constexpr Rect() = default;
    constexpr Rect(T x, T y, T width, T height) : x(x), y(y), width(width), height(height) {}

    constexpr T Left() const { return x; }
    constexpr T Right() const { return x + width; }
    constexpr T Bottom() const { return y; }
    constexpr T Top() const { return y + height; }

    constexpr bool contains(T px, T py) const
    {
        return Left() <= px && px <= Right() && Bottom() <= py && py <= Top();
    }
    constexpr bool contains(const Point<T>& point) const { return contains(point.x, point.y); }
};

} // namespace plib
