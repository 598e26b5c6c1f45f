#pragma once

#include <vector>

namespace sxlib {

/// One glyph of an image font: where its picture is, and the cell that it is centred in.
struct FontMappingInfo {
    int code = 0;
    /// Which of the font's atlas sprites holds the picture.
    int texture_index = 0;
    /// The picture's rectangle, from the upper left corner of that sprite.
    int texture_x = 0;
    int texture_y = 0;
    int texture_width = 0;
    int texture_height = 0;
    /// The cell; its width is how far the next glyph starts to the right.
    int node_width = 0;
    int node_height = 0;

    bool operator==(const FontMappingInfo&) const = default;
};

/// The "Character" entries of a "FontTable" text, in order. A text without that root, or an entry
/// without a required attribute, throws `plib::error`; malformed XML may throw `rapidxml::parse_error`.
std::vector<FontMappingInfo> readFontTable(const char* xml);

} // namespace sxlib
