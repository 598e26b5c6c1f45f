#pragma once

#include "plib/Line.h"

#include <vector>

namespace plib {

/// A circle's outline.
struct Circle {
    Point<float> centre;
    float radius = 0;

    /// The y values of the outline at `x`, the upper one first.
    std::vector<float> get(float x) const;
    /// Where the line meets the outline: the right point first, or the upper one on a vertical line.
    std::vector<Point<float>> getIntersectsPoint(const Line& line) const;
};

} // namespace plib
