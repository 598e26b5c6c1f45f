#pragma once

#include "Game/tools/EditBoard.h"

#include <string>
#include <string_view>

/// Places a designer's text drawing on a new editor. Content/maps/README.md has the legend:
///
///     star 1: 12
///     .   +-P>+-1-+   +---+<W-+
///         |       |   |       *
///     .   +   .   +   +   .   +
///         |         H         |
///
/// Enemies get the look of `planet`. Whatever cannot be placed, and any corner at which the paths
/// would not run in every position of the bridges, throws `plib::error` with "name:line:column:".
EditBoard readLevelDrawing(const std::string& name, std::string_view text, int planet);
