#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <ostream>

// How a failed expectation shows the engine's values.
namespace engine {

inline void PrintTo(Rgba color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace engine
