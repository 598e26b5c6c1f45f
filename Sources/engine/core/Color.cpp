/*
 * Turns fractions into bytes, clamping before it scales and rounds: 0.5 becomes 128, 1.7 becomes
 * 255.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rgba ColorF::toRgba() const
{
    const auto toByte = [](float component) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255));
    };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

} // namespace engine
