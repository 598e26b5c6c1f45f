#pragma once

#include "plib/Point.h"

namespace plib {

/// A straight line y = lineSlope * x + lineIntercept. A vertical one has the slope `VERTICAL`, or its
/// negative if it was drawn downward, and keeps its x as the intercept.
struct Line {
    static constexpr float VERTICAL = 10000;

    float lineSlope = 0;
    float lineIntercept = 0;

    constexpr Line() = default;
    constexpr Line(float slope, float intercept) : lineSlope(slope), lineIntercept(intercept) {}
    Line(const Point<float>& a, const Point<float>& b);
    Line(float slope, const Point<float>& through);

    /// Whether the line is vertical.
    bool infinite() const { return std::abs(lineSlope) > 9999.999f; }
    /// The y at `x`, without asking whether the line is vertical.
    float compute(float x) const { return lineSlope * x + lineIntercept; }
    /// The y at `x`. A vertical line throws `plib::error`, or clears `ok` in the second form.
    float get(float x) const;
    float get(float x, bool* ok) const;

    bool contains(float x, float y) const;
    bool parallel(const Line& other) const;
    /// Where the lines cross. Parallel ones throw `plib::error`, or clear `ok` in the second form.
    Point<float> getIntersectsPoint(const Line& other) const;
    Point<float> getIntersectsPoint(const Line& other, bool* ok) const;
    /// The distance of `point` from the line.
    float getVerticalDist(const Point<float>& point) const;

    Line move(const Point<float>& offset) const;
    long long hash() const;
};

} // namespace plib
