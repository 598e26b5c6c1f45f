/*
 * Connects the font styles of a folder with the sheets that carry their atlases. The styles are
 * read once, on construction; the sheet names tell a caller which sheets are concerned, and each
 * of those can then be passed in to receive its frames. Tables and the licence are written only
 * for fonts with a layer on that sheet.
 */
#include "Fonts.h"

#include "Files.h"
#include "GlyphAtlases.h"

namespace fs = std::filesystem;

namespace baker {
namespace {

constexpr const char* STYLE_TABLE = "styles.ini";
constexpr const char* LICENCE = "font_licence.txt";

} // namespace

Fonts::Fonts(const fs::path& folder) : folder(folder), styles(readFontStyles(folder / STYLE_TABLE)) {}

std::set<std::string> Fonts::sheetNames() const
{
    std::set<std::string> names;
    for (const auto& style : styles) {
        names.insert(style.front.sheet);
        if (style.glow)
            names.insert(style.glow->atlases.sheet);
    }
    return names;
}

void Fonts::bakeInto(Sheet& sheet, const fs::path& output) const
{
    for (const auto& style : styles) {
        const bool holdsFront = style.front.sheet == sheet.getName();
        const bool holdsGlow = style.glow && style.glow->atlases.sheet == sheet.getName();
        if (!holdsFront && !holdsGlow)
            continue;

        // Built after the test above, as this measures every glyph of the font. If front and glow
        // lie on different sheets, it is built for each, and the same table is written again.
        const GlyphAtlases atlases(style);
        for (std::size_t index = 0; index < style.glyphLists.size(); ++index) {
            if (holdsFront)
                sheet.add(style.front.frames[index], atlases.front(index));
            if (holdsGlow)
                sheet.add(style.glow->atlases.frames[index], atlases.glow(index));
        }
        writeFile(output / (style.name + ".xml"), atlases.table());
        writeFile(output / LICENCE, readFile(folder / LICENCE));
    }
}

} // namespace baker
