/*
 * Measures and traces single characters through one Pango layout, whose context has hinting off
 * and fractional positions on. Each call puts its character into that layout, replacing the one
 * before, and reads the resulting line. Sizes come back as fractions of pixels, so rounding is
 * left to the caller.
 */
#include "Typeface.h"

namespace baker {
namespace {

/// Hinting would let the machine's font settings into the baked pixels.
Object<PangoContext> unhintedContext()
{
    Object<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // Otherwise Pango would round advances to whole pixels, even with hinted metrics off.
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

} // namespace

Typeface::Typeface(const std::string& description) : layout(pango_layout_new(unhintedContext().get()))
{
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_from_string(description.c_str()), pango_font_description_free);
    const std::string families = pango_font_description_get_family(font.get());
    // A description may list several families, as in "Play,Sans", and the first is the one that
    // counts. Pango would quietly put another font in place of a missing one, hence the test.
    const std::string family = families.substr(0, families.find(','));
    if (!pango_font_map_get_family(pango_cairo_font_map_get_default(), family.c_str()))
        throw std::runtime_error("the font " + family + " is not installed");
    pango_layout_set_font_description(layout.get(), font.get());
}

Typeface::Measure Typeface::measure(char32_t code) const
{
    PangoRectangle ink{};
    PangoRectangle logical{};
    // Pango counts in 1024ths of a pixel from the pen on the baseline, so an ink y of -2560
    // becomes a top of -2.5.
    pango_layout_line_get_extents(shape(code), &ink, &logical);
    const auto pixels = pango_units_to_double;
    return {pixels(logical.width), pixels(ink.x), pixels(ink.y), pixels(ink.x + ink.width),
            pixels(ink.y + ink.height)};
}

void Typeface::trace(cairo_t* context, char32_t code, double x, double y) const
{
    cairo_move_to(context, x, y);
    pango_cairo_layout_line_path(context, shape(code));
}

// The line belongs to the layout and holds good only until the next call changes the text, so
// callers use it at once and do not keep it.
PangoLayoutLine* Typeface::shape(char32_t code) const
{
    // The conversion writes at most six bytes and no terminator. The zeroed rest ends the string
    // for the message below.
    char text[8]{};
    pango_layout_set_text(layout.get(), text, g_unichar_to_utf8(code, text));
    // Counts characters that no font can draw, fallbacks included.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error(std::string("no installed font has the character ") + text);
    return pango_layout_get_line_readonly(layout.get(), 0);
}

} // namespace baker
