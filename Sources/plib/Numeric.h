#pragma once

#include <cmath>

namespace plib {

/// Two coordinates closer than this are the same.
inline constexpr float TOLERANCE = 0.0001f;

/// The nearest integer, halves away from zero.
inline int fround(float v)
{
    return static_cast<int>(std::lround(v));
}

/// The nearest multiple of `step`, ties to the even one.
inline float fround(float v, float step)
{
    return v - std::remainder(v, step);
}

/// The nearest value that lies `offset` below a multiple of `step`.
inline float fround(float v, float step, float offset)
{
    return fround(v + offset, step) - offset;
}

inline bool fequals(float a, float b)
{
    return std::abs(a - b) < TOLERANCE;
}

/// Whether `a` lies on a multiple of `b`.
inline bool fdevided(float a, float b)
{
    return fequals(std::remainder(a, b), 0);
}

/// From `from` at t = 0 to `to` at t = 1, at an even pace. All three curves rest outside that range.
constexpr float intpol(float from, float to, float t)
{
    return t < 0 ? from : t > 1 ? to : from * (1 - t) + to * t;
}

/// With a fast start and a slow end.
constexpr float intpolu(float from, float to, float t)
{
    return t > 1 ? to : intpol(from, to, 1 - (1 - t) * (1 - t));
}

/// With a slow start and a fast end.
constexpr float intpold(float from, float to, float t)
{
    return t < 0 ? from : intpol(from, to, t * t);
}

} // namespace plib
