#include "LibSxkit/FontTable.h"

#include "plib/Dynamic.h"
#include "plib/Xml.h"

#include <rapidxml/rapidxml.hpp>

#include <memory>
#include <optional>

namespace sxlib {

namespace {

using Element = rapidxml::xml_node<>;

std::optional<int> findNumber(const Element& entry, const char* name)
{
    if (const auto* attribute = entry.first_attribute(name))
        return plib::Dynamic::parse<int>(attribute->value());
    return std::nullopt;
}

int requireNumber(const Element& entry, const char* name)
{
    if (const auto number = findNumber(entry, name))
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
    glyph.node_width = findNumber(entry, "node_width").value_or(glyph.texture_width);
    glyph.node_height = findNumber(entry, "node_height").value_or(glyph.texture_height);
    glyph.texture_index = findNumber(entry, "texture_index").value_or(0);
    return glyph;
}

} // namespace

std::vector<FontMappingInfo> readFontTable(const char* xml)
{
    const plib::shared_buf<char> text = plib::make_xmlbuf(xml);
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    document->parse<0>(text.get());
    const Element* root = document->first_node("FontTable");
    if (!root)
        throw plib::error("ImageFont::addTable() root FontTable is not found!");

    std::vector<FontMappingInfo> glyphs;
    for (const Element* entry = root->first_node("Character"); entry;
         entry = entry->next_sibling("Character"))
        glyphs.push_back(readGlyph(*entry));
    return glyphs;
}

} // namespace sxlib
