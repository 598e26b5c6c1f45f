/*
 * Reads an image font's glyph table from XML text. `readFontTable` walks the entries and
 * `readGlyph` turns each into plain numbers, so the result needs neither the text nor the parsed
 * document afterwards.
 */
#include "LibSxkit/FontTable.h"

#include "plib/Xml.h"
#include "plib/XmlAttribute.h"

#include <rapidxml/rapidxml.hpp>

#include <memory>

namespace sxlib {

namespace {

using Element = rapidxml::xml_node<>;

int requireNumber(const Element& entry, const char* name)
{
    if (const auto number = plib::find_int_attribute(entry, name))
        return *number;
    throw plib::error(plib::make_str("ImageFont::addTable() attribute %0 is not found!", name));
}

FontMappingInfo readGlyph(const Element& entry)
{
    FontMappingInfo glyph;
    glyph.code = requireNumber(entry, "code");
    glyph.texture_x = requireNumber(entry, "texture_x");
    glyph.texture_y = requireNumber(entry, "texture_y");
    glyph.texture_width = requireNumber(entry, "texture_width");
    glyph.texture_height = requireNumber(entry, "texture_height");
    // Without a cell size, the cell is as large as the picture: a glyph 12 wide moves the next one
    // 12 to the right. The texture size must therefore be read first.
    glyph.node_width = plib::find_int_attribute(entry, "node_width").value_or(glyph.texture_width);
    glyph.node_height = plib::find_int_attribute(entry, "node_height").value_or(glyph.texture_height);
    glyph.texture_index = plib::find_int_attribute(entry, "texture_index").value_or(0);
    return glyph;
}

} // namespace

std::vector<FontMappingInfo> readFontTable(const char* xml)
{
    // RapidXML parses in place: it writes into the text, and its nodes point there. The buffer
    // must therefore be writable and outlive the document.
    const plib::shared_buf<char> text = plib::make_xmlbuf(xml);
    // The document object carries a large memory pool inside it, so it is kept off the stack.
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    document->parse<0>(text.get());
    const Element* root = document->first_node("FontTable");
    if (!root)
        throw plib::error("ImageFont::addTable() root FontTable is not found!");

    std::vector<FontMappingInfo> glyphs;
    // Elements of other names are skipped, and a root without entries gives an empty table.
    // Repeated codes are all kept.
    for (const Element* entry = root->first_node("Character"); entry;
         entry = entry->next_sibling("Character"))
        glyphs.push_back(readGlyph(*entry));
    return glyphs;
}

} // namespace sxlib
