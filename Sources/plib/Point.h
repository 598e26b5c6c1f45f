#pragma once

#include "plib/Numeric.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <type_traits>

namespace plib {

/// Two 32-bit patterns as one key.
constexpr long long pack_words(long long high, long long low)
{
    return static_cast<long long>(static_cast<std::uint64_t>(high) << 32 | static_cast<std::uint32_t>(low));
}

/// The key of a point. Fractional coordinates are snapped to multiples of the tolerance first.
template <class T>
struct PointHashGenerator {
    static long long hash(T x, T y)
    {
        if constexpr (std::is_integral_v<T>)
            return pack_words(x, y);
        else
            return pack_words(fround(x / TOLERANCE), fround(y / TOLERANCE));
    }
};

/// A point or vector of the plane, y upward. Points are equal when their keys are, so points that
/// were reached by different sums find each other in sets and maps.
template <class T>
struct Point {
    T x = 0;
    T y = 0;

    constexpr Point() = default;
    constexpr Point(T x, T y) : x(x), y(y) {}

    long long hash() const { return PointHashGenerator<T>::hash(x, y); }
    bool operator==(const Point& other) const { return hash() == other.hash(); }

    constexpr Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(T factor) const { return {x * factor, y * factor}; }

    /// The length of the vector.
    float size() const { return static_cast<float>(std::sqrt(x * x + y * y)); }
    float dist(const Point& other) const { return (*this - other).size(); }
    T manhattanDist(const Point& other) const { return std::abs(x - other.x) + std::abs(y - other.y); }

    /// Whether `other` is strictly closer than `radius`.
    bool nearby(const Point& other, float radius) const
    {
        const Point gap = *this - other;
        return gap.x * gap.x + gap.y * gap.y < radius * radius;
    }

    /// Radians counter-clockwise from the x axis, -pi to pi.
    float angle() const { return std::atan2(y, x); }
    /// The point turned about the origin.
    Point rotate(float radians) const { return unit(angle() + radians) * size(); }
    /// The vector of length 1 in the same direction; (1, 0) for the zero vector.
    Point normalize() const { return unit(angle()); }

    static Point unit(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

/// A point given by its distance and direction from the origin.
struct PolarPoint {
    float angle = 0;
    float radius = 0;

    constexpr PolarPoint(float radius, float angle) : angle(angle), radius(radius) {}

    Point<float> toFloatPoint() const { return Point<float>::unit(angle) * radius; }
};

/// A point in a frame that is turned by `Degrees` against the plane's own.
template <int Degrees>
struct SlopedPoint {
    float x = 0;
    float y = 0;

    constexpr SlopedPoint(float x, float y) : x(x), y(y) {}

    explicit SlopedPoint(const Point<float>& point)
    {
        const Point<float> turned = point.rotate(-RADIANS);
        x = turned.x;
        y = turned.y;
    }

    Point<float> toFloatPoint() const { return Point<float>(x, y).rotate(RADIANS); }

private:
    static constexpr auto RADIANS = static_cast<float>(Degrees * std::numbers::pi / 180);
};

} // namespace plib

template <class T>
struct std::hash<plib::Point<T>> {
    std::size_t operator()(const plib::Point<T>& point) const
    {
        return static_cast<std::size_t>(point.hash());
    }
};
