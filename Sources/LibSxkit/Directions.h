#pragma once

namespace sxlib {

/// The four directions of a grid whose y axis points up.
enum class QuadDirection { Right = 1, Up = 2, Left = 3, Down = 4 };

/// The two axes. `Horizontal` is what lays a carousel's items along x, and what a bridge between
/// two cells of one column starts as: its open sides are then its top and its bottom.
enum class Orientation { Vertical = 0, Horizontal = 1 };

} // namespace sxlib
