/*
 * Finds where a circle meets a vertical or sloping line by solving a quadratic equation. The work
 * is done in double and narrowed to float only in the results.
 */
#include "plib/Circle.h"

namespace plib {

namespace {

/// The values of (middle ± sqrt(discriminant)) / divisor, the greater first: two, one or none.
std::vector<float> roots(double middle, double discriminant, double divisor)
{
    constexpr double TOUCHING = 1e-7;
    // Rounding can push a touching line slightly to either side of 0, so this test comes before
    // the one for negative values.
    if (std::abs(discriminant) < TOUCHING)
        return {static_cast<float>(middle / divisor)};
    if (discriminant < 0)
        return {};
    const double spread = std::sqrt(discriminant);
    return {static_cast<float>((middle + spread) / divisor), static_cast<float>((middle - spread) / divisor)};
}

double square(double value)
{
    return value * value;
}

} // namespace

std::vector<float> Circle::get(float x) const
{
    // With radius 5 around (0, 0), an x of 3 leaves 25 - 9 = 16 and gives 4 and -4.
    return roots(centre.y, square(radius) - square(static_cast<double>(x) - centre.x), 1);
}

std::vector<Point<float>> Circle::getIntersectsPoint(const Line& line) const
{
    std::vector<Point<float>> points;
    if (line.infinite()) {
        // For a vertical line the intercept holds its x.
        for (const float y : get(line.lineIntercept))
            points.emplace_back(line.lineIntercept, y);
        return points;
    }

    // The x values solve a x² + 2 b x + c = 0.
    const double height = static_cast<double>(line.lineIntercept) - centre.y;
    // At least 1, so the division is sound and the greater root stays first.
    const double a = square(line.lineSlope) + 1;
    const double b = line.lineSlope * height - centre.x;
    const double c = square(height) + square(centre.x) - square(radius);
    for (const float x : roots(-b, square(b) - a * c, a))
        points.emplace_back(x, line.get(x));
    return points;
}

} // namespace plib
