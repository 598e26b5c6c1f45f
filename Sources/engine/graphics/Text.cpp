#include "engine/graphics/Text.h"

#include "engine/core/Error.h"
#include "engine/core/Owned.h"

#include <pango/pangocairo.h>

namespace engine {

namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

/// What the system draws a language with.
constexpr const char* LANGUAGE_FAMILY = "sans-serif";

/// Nothing is rounded to pixels, so that a text takes the same room at every resolution.
Owned<PangoContext, g_object_unref> makeContext(PangoLanguage* language)
{
    Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    if (language)
        pango_context_set_language(context.get(), language);
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

/// Whether the system takes the font of `description` to be made for the language, from the characters
/// that it has.
bool isMadeFor(PangoContext* context, const PangoFontDescription* description, PangoLanguage* language)
{
    const Owned<PangoFont, g_object_unref> font(pango_context_load_font(context, description));
    for (PangoLanguage** each = font ? pango_font_get_languages(font.get()) : nullptr; each && *each;
         ++each) {
        if (*each == language)
            return true;
    }
    return false;
}

/// A font that is not made for the text's language may still have the signs that the language's scripts
/// share with others, and set them as its own script does: a Latin font sets "…" on the baseline, for one.
/// So there each run in a script of the language, with the signs and digits that go with it, takes the
/// system's font for the language. Words in other scripts keep the family.
void setLanguageFont(PangoLayout* layout, const PangoFontDescription* description, PangoLanguage* language)
{
    if (isMadeFor(pango_layout_get_context(layout), description, language))
        return;
    const char* text = pango_layout_get_text(layout);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const Owned<PangoScriptIter, pango_script_iter_free> runs(pango_script_iter_new(text, -1));
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        PangoScript script = PANGO_SCRIPT_COMMON;
        pango_script_iter_get_range(runs.get(), &start, &end, &script);
        if (script != PANGO_SCRIPT_COMMON && !pango_language_includes_script(language, script))
            continue;
        PangoAttribute* family = pango_attr_family_new(LANGUAGE_FAMILY);
        family->start_index = static_cast<unsigned>(start - text);
        family->end_index = static_cast<unsigned>(end - text);
        pango_attr_list_insert(attributes.get(), family);
    } while (pango_script_iter_next(runs.get()));
    pango_layout_set_attributes(layout, attributes.get());
}

Layout layOut(std::string_view text, const Font& font)
{
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), font.family.c_str());
    pango_font_description_set_absolute_size(description.get(), font.size * PANGO_SCALE);

    PangoLanguage* language =
        font.language.empty() ? nullptr : pango_language_from_string(font.language.c_str());
    const Owned<char, g_free> validText(g_utf8_make_valid(std::string(text).c_str(), -1));
    Layout layout(pango_layout_new(makeContext(language).get()));
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), validText.get(), -1);
    if (language)
        setLanguageFont(layout.get(), description.get(), language);
    return layout;
}

Size boxOf(const Layout& layout)
{
    PixelSize box;
    pango_layout_get_pixel_size(layout.get(), &box.width, &box.height);
    return box.toSize();
}

Image whiteThrough(cairo_surface_t* coverage, PixelSize size)
{
    cairo_surface_flush(coverage);
    const unsigned char* row = cairo_image_surface_get_data(coverage);
    Image image(size);
    for (int y = 0; y < size.height; ++y, row += cairo_image_surface_get_stride(coverage)) {
        for (int x = 0; x < size.width; ++x)
            image.at(x, y) = {row[x], row[x], row[x], row[x]};
    }
    return image;
}

} // namespace

Size measureText(std::string_view text, const Font& font)
{
    return boxOf(layOut(text, font));
}

Image drawText(std::string_view text, const Font& font, float pixelsPerPoint)
{
    const Layout layout = layOut(text, {font.family, font.size * pixelsPerPoint, font.language});
    const Size box = boxOf(layout);
    const PixelSize size{static_cast<int>(box.width) + 2 * TEXT_MARGIN,
                         static_cast<int>(box.height) + 2 * TEXT_MARGIN};

    const Owned<cairo_surface_t, cairo_surface_destroy> coverage(
        cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height));
    if (cairo_surface_status(coverage.get()) != CAIRO_STATUS_SUCCESS)
        throw Error("drawText() the text is too large to draw.");
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(coverage.get()));
    cairo_move_to(pen.get(), TEXT_MARGIN, TEXT_MARGIN);
    pango_cairo_show_layout(pen.get(), layout.get());
    return whiteThrough(coverage.get(), size);
}

} // namespace engine
