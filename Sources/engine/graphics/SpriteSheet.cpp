/*
 * Reads a sprite sheet's XML property list into the texture's file name and a map of frame
 * rectangles. RapidXML builds a tree over a private copy of the text, and `readSheet` walks it by
 * way of `entry` and `valueOf`, which know that a dictionary is a flat row of keys, each followed
 * by its value. Whatever does not fit is thrown as an `Error` made by `malformed`, RapidXML's own
 * exception included.
 */
#include "engine/graphics/SpriteSheet.h"

#include "engine/core/Error.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

namespace {

using Element = rapidxml::xml_node<>;

/// Room for two thousand frames, yet too few to overflow the XML parser's stack however they nest.
constexpr int MAX_TAGS = 16384;

Error malformed(const std::string& reason)
{
    return Error("parseSpriteSheet() " + reason + ".");
}

/// The element that follows a key.
const Element& valueOf(const Element& key, std::string_view type)
{
    const Element* value = key.next_sibling();
    if (!value || value->name() != type)
        throw malformed("\"" + std::string(key.value()) + "\" is not a " + std::string(type));
    return *value;
}

const Element& entry(const Element& dictionary, std::string_view name, std::string_view type)
{
    // Only the dictionary's own keys are searched, not those of dictionaries within it, and the
    // first of the same name wins.
    for (const Element* key = dictionary.first_node("key"); key; key = key->next_sibling("key")) {
        if (key->value() == name)
            return valueOf(*key, type);
    }
    throw malformed("\"" + std::string(name) + "\" is missing");
}

Rect parseRect(const std::string& text)
{
    // What has to stand before each number. "{{2, 4}, {32, 16}}" loses its spaces, then gives 2
    // after "{{", 4 after ",", 32 after "},{" and 16 after ",", which leaves "}}".
    constexpr std::array<std::string_view, 4> LEAD_INS = {"{{", ",", "},{", ","};
    const auto notRect = [&] { return malformed("\"" + text + "\" is not a rectangle"); };

    std::string compact = text;
    std::erase(compact, ' ');
    std::string_view rest = compact;
    std::array<float, LEAD_INS.size()> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!rest.starts_with(LEAD_INS[i]))
            throw notRect();
        // This type keeps out negative numbers and those above 65535. A fraction fails too: "1.5"
        // is read up to the point, which then matches no lead-in.
        std::uint16_t number = 0;
        const auto [end, error] = std::from_chars(rest.begin() + LEAD_INS[i].size(), rest.end(), number);
        if (error != std::errc())
            throw notRect();
        numbers[i] = number;
        rest = {end, rest.end()};
    }
    if (rest != "}}")
        throw notRect();
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

SpriteSheet readSheet(const Element& document)
{
    const Element* list = document.first_node("plist");
    const Element* root = list ? list->first_node("dict") : nullptr;
    if (!root)
        throw malformed("the text is not a property list");

    SpriteSheet sheet;
    sheet.textureFileName = entry(entry(*root, "metadata", "dict"), "textureFileName", "string").value();
    const Element& frames = entry(*root, "frames", "dict");
    // Of two frames with the same name the first is kept.
    for (const Element* key = frames.first_node("key"); key; key = key->next_sibling("key"))
        sheet.frames.emplace(key->value(),
                             parseRect(entry(valueOf(*key, "dict"), "frame", "string").value()));
    return sheet;
}

} // namespace

SpriteSheet parseSpriteSheet(std::string_view text)
{
    // Each element takes at least one "<", so their count bounds the depth before the recursive
    // parser starts. Closing tags count as well.
    if (std::ranges::count(text, '<') > MAX_TAGS)
        throw malformed("the text has too many elements");
    // RapidXML writes into the text that it parses, and its nodes point into it. So the buffer has
    // to outlast the document's use, and `readSheet` copies all that it returns into strings of
    // its own.
    std::string buffer(text);
    rapidxml::xml_document<> document;
    try {
        document.parse<rapidxml::parse_default>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        throw malformed(std::string("the XML is broken: ") + error.what());
    }
    return readSheet(document);
}

} // namespace engine
