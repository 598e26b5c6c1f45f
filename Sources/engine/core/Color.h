#pragma once

#include <cstdint>

namespace engine {

/// A colour of three bytes.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// A colour of three bytes with an opacity.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// This colour with its opacity scaled by another.
    constexpr Rgba faded(std::uint8_t opacity) const { return {r, g, b, scale(a, opacity)}; }
    /// The form in which colours are blended: each multiplied by the opacity.
    constexpr Rgba premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }
    constexpr bool operator==(const Rgba&) const = default;

private:
    static constexpr std::uint8_t scale(std::uint8_t value, std::uint8_t factor)
    {
        return static_cast<std::uint8_t>((value * factor + 127) / 255);
    }
};

/// A colour with an opacity, each from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// Components outside 0 to 1 are clamped.
    Rgba toRgba() const;
    constexpr bool operator==(const ColorF&) const = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr std::uint8_t OPAQUE = 255;

} // namespace engine
