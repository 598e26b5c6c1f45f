/*
 * Reads the table of image fonts, one style from each group. Colours become fractions, and the
 * glyph files named in a group become sorted lists of distinct characters. The front layer, and
 * the glow if there is one, are then read and checked against the number of those lists, so later
 * code can use one index for lists and frames alike.
 */
#include "FontStyle.h"

#include "Files.h"
#include "KeyFile.h"

#include <pango/pango.h>

#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace baker {
namespace {

/// The group of a translator's file whose texts are drawn in an image font.
constexpr const char* LETTERING_GROUP = "tutorial lettering";

// Pango gives 16 bits to a channel, so dividing by 0xffff yields 0 to 1: #ff8000 becomes 1, about
// 0.502, and 0.
Colour parseColour(const std::string& text)
{
    constexpr double FULL = 0xffff;
    PangoColor colour{};
    if (!pango_color_parse(&colour, text.c_str()))
        throw std::runtime_error('"' + text + "\" is not a colour");
    return {colour.red / FULL, colour.green / FULL, colour.blue / FULL};
}

// Runs the texts together with nothing between them, which is enough because the caller only
// gathers the characters that occur.
std::string letteringOf(const KeyFile& texts)
{
    std::string lettering;
    for (const auto& id : texts.keys(LETTERING_GROUP))
        lettering += texts.text(LETTERING_GROUP, id);
    return lettering;
}

std::u32string readGlyphList(const fs::path& file)
{
    const std::string text = file.extension() == ".ini" ? letteringOf(KeyFile(file)) : readFile(file);
    // Must come before the walk below, since GLib's stepping functions assume valid UTF-8.
    if (!g_utf8_validate(text.c_str(), -1, nullptr))
        throw std::runtime_error(file.string() + " is not UTF-8");

    // The set drops repeats and sorts by code, and control characters such as line breaks are left
    // out: "BABA" and a newline give "AB". Spaces stay.
    std::set<char32_t> codes;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (const char32_t code = g_utf8_get_char(at); !g_unichar_iscntrl(code))
            codes.insert(code);
    return {codes.begin(), codes.end()};
}

// The layer's name is the prefix of its keys, as in front_sheet and front_frames. The style must
// already have its glyph lists, because the frames are counted against them.
AtlasFrames readAtlasFrames(const KeyFile& table, const FontStyle& style, const std::string& layer)
{
    AtlasFrames atlases{table.text(style.name, layer + "_sheet"), table.list(style.name, layer + "_frames")};
    if (atlases.frames.size() != style.glyphLists.size())
        throw std::runtime_error(style.name + " needs one " + layer + " frame for each glyph list");
    return atlases;
}

FontStyle readFontStyle(const KeyFile& table, const std::string& name, const fs::path& folder)
{
    FontStyle style;
    style.name = name;
    style.face = table.text(name, "face");
    style.lineHeight = static_cast<int>(table.number(name, "line_height"));
    style.tracking = static_cast<int>(table.number(name, "tracking"));
    style.fillTop = parseColour(table.text(name, "fill_top"));
    style.fillBottom = parseColour(table.text(name, "fill_bottom"));
    style.outline = parseColour(table.text(name, "outline"));
    style.outlineWidth = table.number(name, "outline_width");
    for (const auto& file : table.list(name, "glyphs"))
        style.glyphLists.push_back(readGlyphList(folder / file));
    style.front = readAtlasFrames(table, style, "front");
    // The glow key alone decides whether there is a glow. Once it is present, the radius, sheet
    // and frames are read as well.
    if (table.has(name, "glow"))
        style.glow = {parseColour(table.text(name, "glow")), table.number(name, "glow_radius"),
                      readAtlasFrames(table, style, "glow")};
    return style;
}

} // namespace

std::vector<FontStyle> readFontStyles(const fs::path& table)
{
    const KeyFile contents(table);
    std::vector<FontStyle> styles;
    for (const auto& name : contents.groups())
        styles.push_back(readFontStyle(contents, name, table.parent_path()));
    return styles;
}

} // namespace baker
