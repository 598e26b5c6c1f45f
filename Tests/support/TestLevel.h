#pragma once

#include <string>
#include <string_view>

namespace test {

struct Grid {
    int cols = 17;
    int rows = 9;
    /// The y of the drawing's first line.
    int top = 8;
};

/// Turns a drawing into the text of a level file.
///
///     .   +-P>+---+-*-+   +---+<W-+
///         |             H         |
///     .   +---+-h-+---+   +---+---+
///
/// The notation is the designers' (Content/maps/README.md). Unlike their reader this one checks
/// nothing, so that it can draw broken levels, and it has marks for what no shipped level holds:
///
///     A radius attacker   D dasher      X turner and bridge turner   J warper   S slowing aura
///     C cursing aura      h haste       i invisible    u invincible  s shield   c cannon
///     m mine              g magnet      @ and % the paths of two warp pairs
///     1 to 9 a star that lasts so many seconds
///
/// A character may stand on an open side of a bridge. Leading line breaks and the indentation that
/// all lines share are ignored; the leftmost mark is at x = 0.
std::string levelFromDrawing(std::string_view drawing, const Grid& grid = {});

} // namespace test
