#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace baker {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// Where one layer of a font goes: a sheet, and on it a frame for each glyph list.
struct AtlasFrames {
    std::string sheet;
    std::vector<std::string> frames;
};

struct Glow {
    Colour colour;
    double radius = 0;
    AtlasFrames atlases;
};

/// One group of the fonts' style table, which Content/README.md describes. Lengths are in pixels.
struct FontStyle {
    std::string name;
    std::string face;
    int lineHeight = 0;
    int tracking = 0;
    Colour fillTop;
    Colour fillBottom;
    Colour outline;
    double outlineWidth = 0;
    /// The characters of each atlas, by code.
    std::vector<std::u32string> glyphLists;
    AtlasFrames front;
    std::optional<Glow> glow;
};

/// Throws on a missing key, a bad colour, or frames that do not match the glyph lists.
std::vector<FontStyle> readFontStyles(const std::filesystem::path& table);

} // namespace baker
