#pragma once

#include "FontStyle.h"
#include "Picture.h"
#include "Typeface.h"

#include <string>
#include <vector>

namespace baker {

/// The glyphs of one image font, set out on one atlas for each glyph list. The game centres a
/// glyph's rectangle on its cell and uses one table for both layers, so every rectangle overhangs
/// its cell equally on opposite sides, far enough to hold the glow.
class GlyphAtlases {
public:
    explicit GlyphAtlases(const FontStyle& style);

    Picture front(std::size_t index) const;
    Picture glow(std::size_t index) const;
    /// The FontTable text that the game reads.
    std::string table() const;

private:
    struct Glyph {
        char32_t code = 0;
        int advance = 0;
        /// The rectangle on the atlas.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        /// From the rectangle's left edge to the pen.
        double pen = 0;
    };

    struct Atlas {
        std::vector<Glyph> glyphs;
        int width = 0;
        int height = 0;
    };

    Glyph fit(char32_t code) const;
    Atlas arrange(const std::u32string& codes) const;
    double baselineOf(const Glyph& glyph) const;
    void paintFront(cairo_t* context, const Glyph& glyph) const;
    void paintGlow(cairo_t* context) const;
    /// Calls `painter` for each glyph of an atlas, with the glyph's outline as the path.
    Picture paintEach(std::size_t index, const std::function<void(cairo_t*, const Glyph&)>& painter) const;

    FontStyle style;
    Typeface face;
    /// Capitals and digits stand in the middle of the line, so a text centres well on anything.
    double capHeight = 0;
    std::vector<Atlas> atlases;
};

} // namespace baker
