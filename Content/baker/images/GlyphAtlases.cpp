/*
 * Sets out the glyphs of a font on atlases and paints them in two layers. The constructor measures
 * each character, fits a rectangle round it and arranges the rectangles in rows. Both layers and
 * the table then read that one arrangement, so a glyph has the same place in all three. Painting
 * traces each outline afresh and hands it to the painter of the layer.
 */
#include "GlyphAtlases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace baker {
namespace {

constexpr int MAX_ATLAS_WIDTH = 960;
/// Clear pixels round a glyph's paint, so that filtering never reaches a neighbour.
constexpr int GUTTER = 1;
/// The glow is this many strokes, each narrower and stronger than the last.
constexpr int GLOW_STROKES = 24;
constexpr double INNERMOST_GLOW_OPACITY = 0.13;

/// A space has no ink, and takes its width from the plain space: the typefaces lack the narrow
/// no-break space that French sets before "!", "?" and ";", and a fallback font would size it.
struct Space {
    char32_t code;
    double shareOfPlainSpace;
};
constexpr std::array<Space, 3> SPACES{{{U' ', 1}, {U'\u00a0', 1}, {U'\u202f', 0.5}}};

int roundUp(double length)
{
    return static_cast<int>(std::ceil(length));
}

void stroke(cairo_t* context, const Colour& colour, double opacity, double reach)
{
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, opacity);
    cairo_set_line_width(context, 2 * reach);
    cairo_stroke_preserve(context);
}

} // namespace

// The height of an H serves as the cap height, negated because y points down. It must be known
// before the glyphs are arranged, since fitting uses it.
GlyphAtlases::GlyphAtlases(const FontStyle& style)
    : style(style), face(style.face), capHeight(-face.measure(U'H').top)
{
    for (const auto& codes : style.glyphLists)
        atlases.push_back(arrange(codes));
}

GlyphAtlases::Glyph GlyphAtlases::fit(char32_t code) const
{
    // Tracking is added after rounding, so the advance is a whole number of pixels.
    const auto advance = [this](double room) { return static_cast<int>(std::lround(room)) + style.tracking; };
    // The width and height stay zero: a space gets an advance in the table but takes no room on
    // the atlas and is not painted.
    if (const auto space = std::ranges::find(SPACES, code, &Space::code); space != SPACES.end())
        return {.code = code, .advance = advance(face.measure(U' ').advance * space->shareOfPlainSpace)};

    const auto ink = face.measure(code);
    // Digits are all as wide as the zero, so that a running number stands still.
    const double room = g_unichar_isdigit(code) ? face.measure(U'0').advance : ink.advance;
    Glyph glyph{.code = code, .advance = advance(room)};

    // The larger of outline and glow counts, even for the front, because both layers share the
    // rectangle.
    const double reach = std::max(style.outlineWidth, style.glow ? style.glow->radius : 0) + GUTTER;
    // The farther side of the ink, seen from the middle of its advance, counts for both. With
    // advance 20, left 2, right 23 and reach 5, that is 13 + 5 = 18.
    const double halfWidth = std::max(ink.advance / 2 - ink.left, ink.right - ink.advance / 2) + reach;
    // The same vertically, seen from the middle of the capitals. With a cap height of 30, ink from
    // -38 to 6 reaches 23 up and 21 down, so 23 counts.
    const double halfHeight = std::max(-capHeight / 2 - ink.top, ink.bottom + capHeight / 2) + reach;
    // Whole pixels are added in pairs, which keeps the overhang equal: a half width of 18 round an
    // advance of 21 gives 21 + 2 * 8 = 37. Small ink gives a negative overhang, and so a rectangle
    // smaller than the cell.
    glyph.width = glyph.advance + 2 * roundUp(halfWidth - glyph.advance / 2.0);
    // The extra half pixel makes room for the rounding of the baseline.
    glyph.height = style.lineHeight + 2 * roundUp(halfHeight + 0.5 - style.lineHeight / 2.0);
    glyph.pen = (glyph.width - ink.advance) / 2;
    return glyph;
}

GlyphAtlases::Atlas GlyphAtlases::arrange(const std::u32string& codes) const
{
    Atlas atlas;
    int x = 0;
    int y = 0;
    for (const char32_t code : codes) {
        Glyph& glyph = atlas.glyphs.emplace_back(fit(code));
        // Starts a new row below the tallest glyph so far: after widths of 400 and 400, one of 300
        // would end at 1100, past 960, so it goes to x = 0.
        if (x + glyph.width > MAX_ATLAS_WIDTH) {
            x = 0;
            y = atlas.height;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width;
        atlas.width = std::max(atlas.width, x);
        atlas.height = std::max(atlas.height, y + glyph.height);
    }
    return atlas;
}

// Puts the middle of the capitals at the middle of the rectangle, then rounds to a pixel edge so
// that their feet stay sharp: height 60 and cap height 31 give 45.5, so 46.
double GlyphAtlases::baselineOf(const Glyph& glyph) const
{
    return glyph.y + std::round((glyph.height + capHeight) / 2);
}

Picture GlyphAtlases::front(std::size_t index) const
{
    return paintEach(index, [this](cairo_t* context, const Glyph& glyph) { paintFront(context, glyph); });
}

Picture GlyphAtlases::glow(std::size_t index) const
{
    return paintEach(index, [this](cairo_t* context, const Glyph&) { paintGlow(context); });
}

Picture GlyphAtlases::paintEach(std::size_t index,
                                const std::function<void(cairo_t*, const Glyph&)>& painter) const
{
    const Atlas& atlas = atlases.at(index);
    Picture picture(atlas.width, atlas.height);
    picture.paint([&](cairo_t* context) {
        // Mitred corners would stick out farther than the reach that the rectangles allow for.
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        for (const Glyph& glyph : atlas.glyphs) {
            if (glyph.width == 0)
                continue;
            // The glow leaves its path in the context, so without this each glyph would be stroked
            // again along with the next.
            cairo_new_path(context);
            face.trace(context, glyph.code, glyph.x + glyph.pen, baselineOf(glyph));
            painter(context, glyph);
        }
    });
    return picture;
}

// The fill goes on last and covers the inner half of the stroke, leaving the outline its proper
// width.
void GlyphAtlases::paintFront(cairo_t* context, const Glyph& glyph) const
{
    stroke(context, style.outline, 1, style.outlineWidth);

    const double baseline = baselineOf(glyph);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, baseline - capHeight, 0, baseline);
    // The top quarter of the capitals keeps the top colour, and the blend ends on the baseline.
    // Descenders take the bottom colour.
    for (const auto& [offset, colour] : {std::pair{0.25, style.fillTop}, {1.0, style.fillBottom}})
        cairo_pattern_add_color_stop_rgb(fill, offset, colour.red, colour.green, colour.blue);
    cairo_set_source(context, fill);
    cairo_pattern_destroy(fill);
    cairo_fill(context);
}

// The strokes pile up towards the outline, which makes the glow fade outwards. Step 0 has the full
// radius but no opacity, step 12 has half of both, and step 23 comes just short of the innermost
// opacity. Throws if the style has no glow.
void GlyphAtlases::paintGlow(cairo_t* context) const
{
    const Glow& halo = style.glow.value();
    for (int step = 0; step < GLOW_STROKES; ++step) {
        const double inward = static_cast<double>(step) / GLOW_STROKES;
        stroke(context, halo.colour, INNERMOST_GLOW_OPACITY * inward, halo.radius * (1 - inward));
    }
}

std::string GlyphAtlases::table() const
{
    std::ostringstream xml;
    xml << "<FontTable>\n";
    for (std::size_t index = 0; index < atlases.size(); ++index) {
        for (const Glyph& glyph : atlases[index].glyphs) {
            xml << "  <Character code=\"" << static_cast<unsigned>(glyph.code) << "\" texture_index=\""
                << index << "\" texture_x=\"" << glyph.x << "\" texture_y=\"" << glyph.y
                << "\" texture_width=\"" << glyph.width << "\" texture_height=\"" << glyph.height
                << "\" node_width=\"" << glyph.advance << "\" node_height=\"" << style.lineHeight << "\"/>\n";
        }
    }
    xml << "</FontTable>\n";
    return xml.str();
}

} // namespace baker
