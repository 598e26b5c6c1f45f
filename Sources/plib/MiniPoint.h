#pragma once

#include <functional>

namespace plib {

/// A grid cell that fits one int, x in the low half and y in the high one. Level files and the
/// records use that int as a key.
struct MiniPoint {
    short x = 0;
    short y = 0;

    constexpr MiniPoint() = default;
    constexpr MiniPoint(short x, short y) : x(x), y(y) {}
    constexpr explicit MiniPoint(int packed)
        : x(static_cast<short>(packed)), y(static_cast<short>(packed >> 16))
    {
    }

    /// The packed form, as long as x is not negative.
    constexpr int hash() const { return static_cast<int>(y * 65536LL + x); }
    constexpr bool operator==(const MiniPoint& other) const { return hash() == other.hash(); }
};

} // namespace plib

template <>
struct std::hash<plib::MiniPoint> {
    std::size_t operator()(const plib::MiniPoint& cell) const
    {
        return static_cast<std::size_t>(cell.hash());
    }
};
