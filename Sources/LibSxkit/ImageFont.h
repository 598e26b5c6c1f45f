#pragma once

#include "LibSxkit/FontTable.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace sxlib {

/// A font whose glyphs are rectangles of atlas sprites. It builds a line of text as one node with a
/// sprite for each glyph.
class ImageFont {
public:
    static std::shared_ptr<ImageFont> create() { return std::make_shared<ImageFont>(); }

    /// Adds the atlas sprite of the next `texture_index`.
    void addSprite(engine::Sprite* sprite) { sprites.emplace_back(sprite); }
    /// A code keeps the first glyph that it is given.
    void addChar(const FontMappingInfo& info) { glyphs.emplace(info.code, info); }
    /// Adds the glyphs that `readFontTable` finds in the text.
    void addTable(const char* xml);
    bool contains(char32_t code) const { return glyphs.contains(code); }

    /// A node of the text's size, anchored at its centre; null for a null text. Each unit of the text is
    /// one character, and one without a glyph throws.
    engine::Node* build(const char* text) const;
    engine::Node* build(const char16_t* text) const;
    engine::Node* build(const char32_t* text) const;

private:
    template <class Char>
    engine::Node* buildText(const Char* text) const;
    const FontMappingInfo& getGlyph(int code) const;
    engine::SpriteFrame getPicture(const FontMappingInfo& glyph) const;

    std::vector<engine::Ref<engine::Sprite>> sprites;
    std::unordered_map<char32_t, FontMappingInfo> glyphs;
};

} // namespace sxlib
