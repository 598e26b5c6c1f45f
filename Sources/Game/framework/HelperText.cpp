/*
 * Turns text into nodes drawn with image fonts, and fetches the player's texts. One table of
 * sources drives it: `loadFont` registers a font and its glow in the font bank under two ids, and
 * the creating functions later look both up there, so loading must come first. Localized text is
 * converted to UTF-16, may switch to a language's own font, and then takes the same path as other
 * text.
 */
#include "Game/framework/Helper.h"

#include "Game/framework/Environment.h"
#include "Game/framework/Placement.h"
#include "Game/framework/TextData.h"
#include "LibSxkit/FontBank.h"
#include "LibSxkit/IoHandle.h"
#include "engine/scene/Sprite.h"
#include "plib/Encode.h"
#include "plib/Error.h"
#include "plib/Format.h"

#include <algorithm>
#include <vector>

using engine::Node;

namespace {

using Frames = std::vector<const char*>;

/// What a font is made of. Its frames stand in the order of the table's texture indexes.
struct FontSource {
    int id = 0;
    const char* table = nullptr;
    // The position of a frame here is the index by which the table refers to it, so reordering the
    // list would draw wrong glyphs.
    Frames frames;
    // Empty if the font has no glow; otherwise in the same order as `frames`, since both fonts are
    // registered with the same table.
    Frames glowFrames;
};

/// Null for the id of a glow font, or of none.
const FontSource* findSource(int id)
{
    // A font with glow frames also occupies the id after its own, so that id must not be given to
    // another font.
    static const FontSource sources[] = {
        {FONT_PLAY_DIGIT, "font_play_digit.xml", {"font_play_digit_front.png"}, {}},
        {FONT_BUTTON, "font_btn.xml", {"font_btn_front.png"}, {"font_btn_glow.png"}},
        {FONT_PLANET, "font_planet.xml", {"font_planet_front.png"}, {"font_planet_glow.png"}},
        {FONT_LEVEL_DIGIT,
         "font_level_digit.xml",
         {"font_level_digit_front.png"},
         {"font_level_digit_glow.png"}},
        {FONT_TUTORIAL,
         "font_tutorial.xml",
         {"font_tutorial_basic_big.png", "font_tutorial_basic_small.png", "font_tutorial_extend_big.png",
          "font_tutorial_extend_small.png"},
         {"font_tutorialg_basic_big.png", "font_tutorialg_basic_small.png", "font_tutorialg_extend_big.png",
          "font_tutorialg_extend_small.png"}},
        {FONT_TUTORIAL_JA, "font_tutorial_ja.xml", {"font_tutorial_ja.png"}, {"font_tutorial_glow_ja.png"}},
    };
    const FontSource* found = std::ranges::find(sources, id, &FontSource::id);
    return found == std::end(sources) ? nullptr : found;
}

void registerFont(int id, const Frames& frames, const char* table)
{
    const auto font = sxlib::ImageFont::create();
    for (const char* frame : frames)
        font->addSprite(engine::Sprite::createFromFrame(frame));
    font->addTable(table);
    sxlib::FontBank::instance().add(id, font);
}

// The font must have been registered by `loadFont`, as the result of the lookup is dereferenced
// unchecked.
const sxlib::ImageFont& fontOf(int id)
{
    return *sxlib::FontBank::instance().get(id);
}

} // namespace

struct Helper::HelperInternal {
    template <class Char>
    static Node* createFromImageFont(int id, const Char* text)
    {
        // The id of a glow font is refused too, since only front fonts have a source.
        if (!findSource(id))
            throw plib::error("Helper::createFromImageFont() key is not valid.");

        Node* front = fontOf(id).build(text);
        const int glowId = __getBackgroundFont(id);
        if (!front || !glowId)
            return front;

        Node* glow = fontOf(glowId).build(text);
        // The front is a child of the glow, so a caller that moves or scales the returned node
        // affects both.
        addAtCenter(glow, front);
        return glow;
    }
};

// The tutorial font in Japanese is the only pair with a substitute; the same font in another
// language throws.
int __getSpecializedFont(int id, const LanguageCode& language)
{
    if (id == FONT_TUTORIAL && language.equals("ja"))
        return FONT_TUTORIAL_JA;
    throw plib::error(
        plib::make_str("createFromImageFontByLocalizedText(): There is no specialized font %0", id));
}

int __getBackgroundFont(int id)
{
    const FontSource* source = findSource(id);
    // The glow's id is derived, not stored: FONT_BUTTON has glow frames and yields FONT_BUTTON +
    // 1, while FONT_PLAY_DIGIT has none and yields 0.
    return source && !source->glowFrames.empty() ? id + 1 : 0;
}

void Helper::loadFont(int id)
{
    const FontSource* source = findSource(id);
    if (!source)
        throw plib::error("Helper::loadFont() key is not valid.");

    // Held in a local because both registrations read the text through a raw pointer.
    const auto table = sxlib::IoHandle::instance().loadResourceFile(source->table);
    registerFont(id, source->frames, table.get());
    if (const int glowId = __getBackgroundFont(id))
        registerFont(glowId, source->glowFrames, table.get());
}

Node* Helper::createFromImageFont(int id, const char* text)
{
    return HelperInternal::createFromImageFont(id, text);
}

Node* Helper::createFromImageFont(int id, const std::string& text)
{
    return HelperInternal::createFromImageFont(id, text.c_str());
}

Node* Helper::createFromImageFont(int id, const std::u16string& text)
{
    return HelperInternal::createFromImageFont(id, text.c_str());
}

Node* Helper::createFromImageFontByLocalizedText(int id, const char* textId)
{
    const char* localized = getLocalizedText(textId);
    if (!localized)
        throw plib::error("Helper::createFromImageFontByLocalizedText() texts are not loaded.");

    const std::u16string text = plib::encode::conv_u8_to_u16(localized);
    // Only the first character decides, so a text should not mix scripts that need different
    // fonts. An empty text makes `at` throw. Both font `id` and any substitute must be loaded.
    if (!fontOf(id).contains(text.at(0)))
        id = __getSpecializedFont(id, Environment::getSystemLanguage());
    return createFromImageFont(id, text);
}

const char* Helper::getLocalizedText(const char* textId)
{
    return TextData::instance()->getText(textId);
}

std::string Helper::toElapsedSeconds(long long ms)
{
    // The tenths are cut off, not rounded: 59999 gives 59 and 999 / 100 = 9, thus "59.9".
    return plib::make_str("%0.%1", ms / 1000, ms % 1000 / 100);
}

std::string Helper::getIconPath(int rank, int)
{
    constexpr std::array icons{"rank_bronze1.png", "rank_silver1.png", "rank_gold1.png", "rank_diamond1.png",
                               "rank_master1.png"};
    return rank >= 1 && rank <= std::ssize(icons) ? icons[rank - 1] : "";
}
