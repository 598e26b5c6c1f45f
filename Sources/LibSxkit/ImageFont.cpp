/*
 * Turns a string into a row of sprites, one unit at a time: the unit's code finds a glyph, the
 * glyph's rectangle is cut from its atlas sprite, and the glyph's cell moves the row on. The
 * `build` overloads share one template. Atlas sprites may be added after the glyphs that name
 * them, but before the first text that uses them.
 */
#include "LibSxkit/ImageFont.h"

#include "plib/Error.h"
#include "plib/Format.h"

#include <algorithm>
#include <type_traits>

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace sxlib {

namespace {

/// Bytes count as signed on every processor.
template <class Char>
int codeOf(Char character)
{
    // The byte 0xE9 becomes -23 even where plain `char` is unsigned, so a table's codes match
    // everywhere.
    return static_cast<std::conditional_t<sizeof(Char) == 1, signed char, int>>(character);
}

Size sizeOf(int width, int height)
{
    return engine::PixelSize{width, height}.toSize();
}

} // namespace

void ImageFont::addTable(const char* xml)
{
    for (const FontMappingInfo& glyph : readFontTable(xml))
        addChar(glyph);
}

template <class Char>
Node* ImageFont::buildText(const Char* text) const
{
    if (!text)
        return nullptr;

    Node* line = Node::create();
    Size extent;
    for (; *text; ++text) {
        const FontMappingInfo& glyph = getGlyph(codeOf(*text));
        const engine::SpriteFrame picture = getPicture(glyph);
        const Size cell = sizeOf(glyph.node_width, glyph.node_height);
        // A space still needs a glyph and a valid atlas, as both were looked up above, but only
        // its cell counts.
        if (*text != ' ') {
            auto* sprite = engine::Sprite::create(picture);
            sprite->setPosition(Vec2(extent.width, 0) + cell.center());
            line->addChild(sprite);
        }
        // Cells of 10x20 and 8x24 give an extent of 18x24, with the second sprite centred at x =
        // 10 + 4 = 14.
        extent = {extent.width + cell.width, std::max(extent.height, cell.height)};
    }
    line->setAnchor(engine::ANCHOR_CENTER);
    line->setSize(extent);
    return line;
}

Node* ImageFont::build(const char* text) const
{
    return buildText(text);
}

Node* ImageFont::build(const char16_t* text) const
{
    return buildText(text);
}

Node* ImageFont::build(const char32_t* text) const
{
    return buildText(text);
}

const FontMappingInfo& ImageFont::getGlyph(int code) const
{
    const auto found = glyphs.find(code);
    if (found == glyphs.end())
        throw plib::error(plib::make_str("ImageFont::build() character %0 is not found!", code));
    return found->second;
}

engine::SpriteFrame ImageFont::getPicture(const FontMappingInfo& glyph) const
{
    const Vec2 corner(static_cast<float>(glyph.texture_x), static_cast<float>(glyph.texture_y));
    // `at` throws if no atlas sprite was added for this index.
    const engine::SpriteFrame& atlas = sprites.at(glyph.texture_index)->getFrame();
    return atlas.part({corner, sizeOf(glyph.texture_width, glyph.texture_height)});
}

} // namespace sxlib
