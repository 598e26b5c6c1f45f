#pragma once

namespace engine {

/// In degrees.
inline constexpr float FULL_TURN = 360;

/// A position or a displacement in points; x runs right and y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    /// The unit vector so many degrees counterclockwise from the x axis.
    static Vec2 fromAngle(float degrees);
    float length() const;
    constexpr Vec2 turnedLeft() const { return {-y, x}; }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// A width and a height in points.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    /// The middle of a box of this size, from its corner.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle from its corner of least x and y: the lower left one in a scene, the upper
/// left one in a texture.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr Vec2 farCorner() const { return origin + Vec2(size.width, size.height); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= origin.x && point.x <= farCorner().x && point.y >= origin.y &&
               point.y <= farCorner().y;
    }
    /// What the two have in common, which may be empty.
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// The size of an image or a surface in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    constexpr bool operator==(const PixelSize&) const = default;
};

/// An affine map of the plane, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    /// A map that flattens the plane has no inverse; its answer takes everything to the origin.
    Transform inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect boundsOf(const Rect& rect) const;

    /// Scales, then turns clockwise, then moves the origin to `position`.
    static Transform place(Vec2 position, float degrees, Vec2 scale);
};

} // namespace engine
