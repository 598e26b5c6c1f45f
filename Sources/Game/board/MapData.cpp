/*
 * Reads a level's XML into the grid size and six maps of paths, items and characters. parse()
 * empties the maps, checks the root, the version and the grid size, and only then reads the
 * entries. Every fault found here throws, and entries read before it stay in the maps.
 */
#include "Game/board/MapData.h"

#include "plib/Error.h"
#include "plib/Format.h"
#include "plib/Xml.h"
#include "plib/XmlAttribute.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <rapidxml/rapidxml.hpp>

namespace {

using Element = rapidxml::xml_node<>;

constexpr const char* NO_ROOT = "MapData::parse() root element is missing.";

constexpr int OLDEST_VERSION = 4;
/// A cell key has 16 signed bits for each coordinate.
constexpr int LARGEST_GRID_SIZE = std::numeric_limits<std::int16_t>::max();

int readRequired(const Element& element, const char* name)
{
    if (const auto number = plib::find_int_attribute(element, name))
        return *number;
    throw plib::error(plib::make_str("MapData::parse() %0::%1 attribute is missing.", element.name(), name));
}

int readGridSize(const Element& root, const char* name)
{
    const int size = readRequired(root, name);
    // Both ends are checked before the size is used: 1 and 32767 pass, 0 and 32768 throw.
    if (size <= 0 || size > LARGEST_GRID_SIZE)
        throw plib::error(plib::make_str("MapData::parse() %0::%1 attribute is not between 1 and %2.",
                                         root.name(), name, LARGEST_GRID_SIZE));
    return size;
}

sxlib::QuadDirection readDirection(const Element& character)
{
    const int code = readRequired(character, "dir");
    // The code comes from the file and becomes an index below, so it must lie within the table.
    if (code < 0 || code >= std::ssize(MapData::DIRECTION_CODES))
        throw plib::error("MapData::parse() Character::dir attribute is not valid.");
    return MapData::DIRECTION_CODES[code];
}

PathInfo readPath(const Element& path)
{
    return {PathType{readRequired(path, "type")},
            plib::find_int_attribute(path, "warp").value_or(PathInfo::NO_WARP)};
}

ItemInfo readItem(const Element& item)
{
    return {ItemType{readRequired(item, "type")}, readRequired(item, "dur")};
}

CharacterInfo readCharacter(const Element& character)
{
    return {CharacterType{readRequired(character, "type")}, readDirection(character),
            plib::find_int_attribute(character, "lev").value_or(0)};
}

// One loop serves all three kinds of entry: `read` decides what is made of an element, while the
// cell and the orientation are read here.
template <typename Info>
void readEntries(const Element& root, const char* name, Info (*read)(const Element&),
                 MapData::CellMap<Info>& horizontal, MapData::CellMap<Info>& vertical)
{
    for (const auto* entry = root.first_node(name); entry; entry = entry->next_sibling(name)) {
        const plib::MiniPoint cell(readRequired(*entry, "pt"));
        // Only 0 means horizontal; every other number counts as vertical.
        auto& entries = readRequired(*entry, "ori") == 0 ? horizontal : vertical;
        entries.emplace(cell, read(*entry));
    }
}

} // namespace

void MapData::parse(const char* text)
{
    // Without this, a second parse would mix two levels. The grid size is not reset, so it keeps
    // its old value if a check before it throws.
    clearEntries();

    // Empty or plain text is reported here as a missing root, before the XML parser sees it.
    if (!std::strchr(text, '<'))
        throw plib::error(NO_ROOT);
    // RapidXML writes into the text that it parses and its nodes point into it, so the buffer must
    // live until the last entry is read.
    auto buffer = plib::make_xmlbuf(text);
    rapidxml::xml_document<> document;
    document.parse<0>(buffer.get());

    const Element* root = document.first_node();
    // Text that holds nothing but an XML comment passes the check above, yet has no root.
    if (!root)
        throw plib::error(NO_ROOT);
    if (readRequired(*root, "version") < OLDEST_VERSION)
        throw plib::error("MapData::parse() version is not matches.");

    rows = readGridSize(*root, "rows");
    cols = readGridSize(*root, "cols");
    readEntries(*root, "Path", readPath, pathH, pathV);
    readEntries(*root, "Item", readItem, itemH, itemV);
    readEntries(*root, "Character", readCharacter, charH, charV);
}

void MapData::clearEntries()
{
    pathH.clear();
    pathV.clear();
    itemH.clear();
    itemV.clear();
    charH.clear();
    charV.clear();
}
