#pragma once

#include "Picture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace baker {

/// How a frame departs from its drawing. The steps are taken in the order of the fields.
struct Treatment {
    /// Rules that follow the drawing's own, and so override them.
    std::string css;
    /// The piece to keep, in the drawing's pixels from its top left.
    std::optional<cairo_rectangle_t> crop;
    double scale = 1;
    bool mirrored = false;
    /// Clockwise.
    int quarterTurns = 0;
};

/// Rasterises an SVG file at the size that it declares. What it borrows from other files, by
/// `href="other.svg#id"` or `url(other.svg#id)`, is treated as its own.
Picture renderDrawing(const std::filesystem::path& file, const Treatment& treatment = {});

/// The drawing that `renderDrawing` renders, with `css` after its own rules: one that borrows nothing.
std::string selfContainedDrawing(const std::filesystem::path& file, const std::string& css = {});

} // namespace baker
