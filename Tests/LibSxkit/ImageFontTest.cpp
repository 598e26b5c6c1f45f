/*
 * Checks how a font made of atlas sprites and an XML table turns text into a node with one sprite
 * for each visible glyph. The fixture adds two sprites, which stand for areas of one shared
 * texture, and then the table that refers to them by index. The tests follow this data to the
 * finished frames and positions, then feed in characters and tables that must fail. The last one
 * hands the font to the bank and uses the texture's reference count to see that it is freed.
 */
#include "Stage.h"

#include "LibSxkit/FontBank.h"
#include "engine/graphics/Texture.h"

#include <random>

using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using sxlib::ImageFont;

namespace {

// Holds the special cases: an element that is not a Character, a space without a picture, a second
// entry for 49, which loses to the first, and 33, whose texture_index 2 points past the two
// sprites.
constexpr const char* TABLE = R"(<FontTable>
  <Character code="49" texture_x="1" texture_y="2" texture_width="20" texture_height="30"/>
  <Note code="63"/>
  <Character code="32" texture_x="0" texture_y="0" texture_width="0" texture_height="0" node_width="10"/>
  <Character code="12354" texture_x="3" texture_y="4" texture_width="26" texture_height="28"
             node_width="21" node_height="25" texture_index="1"/>
  <Character code="49" texture_x="9" texture_y="9" texture_width="9" texture_height="9"/>
  <Character code="33" texture_x="0" texture_y="0" texture_width="5" texture_height="5" texture_index="2"/>
</FontTable>)";

class ImageFontTest : public test::Stage {
protected:
    ImageFontTest()
    {
        for (const Rect area : {Rect(100, 200, 64, 64), Rect(300, 0, 64, 64)})
            font->addSprite(Sprite::create({texture, area}));
        font->addTable(TABLE);
        game.step();
    }

    static const Sprite& glyph(const Node* text, int index)
    {
        return dynamic_cast<const Sprite&>(*text->getChildren().at(index));
    }

    std::shared_ptr<engine::Texture> texture =
        std::make_shared<engine::Texture>(engine::PixelSize{512, 512}, false);
    std::shared_ptr<ImageFont> font = ImageFont::create();
};

TEST_F(ImageFontTest, GlyphsAreCutFromTheirAtlasesAndCentredInCellsSideBySide)
{
    for (const Node* text : {font->build(u"1 あ"), font->build(U"1 あ")}) {
        // The cells are 20, 10 and 21 wide. The first has no node_width and takes its texture
        // width. The height is that of the tallest cell.
        EXPECT_EQ(text->getSize(), engine::Size(51, 30));
        EXPECT_EQ(text->getAnchor(), engine::ANCHOR_CENTER);
        ASSERT_EQ(text->getChildren().size(), 2u) << "a space has no sprite";
        EXPECT_EQ(glyph(text, 0).getPosition(), Vec2(10, 15));
        EXPECT_EQ(glyph(text, 0).getFrame().rect, Rect(101, 202, 20, 30));
        // The third cell begins at 20 + 10 = 30, and half of its 21 gives 40.5. It stands on the
        // bottom edge, so half of its own height of 25 gives 12.5.
        EXPECT_EQ(glyph(text, 1).getPosition(), Vec2(40.5f, 12.5f));
        // The table's (3, 4) counts from the corner of the second area, (300, 0).
        EXPECT_EQ(glyph(text, 1).getFrame().rect, Rect(303, 4, 26, 28));
        EXPECT_EQ(glyph(text, 1).getFrame().texture, texture);
    }
    EXPECT_EQ(font->build("")->getSize(), engine::Size());
    EXPECT_EQ(font->build(static_cast<const char*>(nullptr)), nullptr);
}

TEST_F(ImageFontTest, ACharacterThatCannotBeDrawnThrowsAndLeavesNoNodes)
{
    const int nodes = game.liveNodes();
    EXPECT_TRUE(font->contains(U'あ'));
    EXPECT_FALSE(font->contains(U'?'));
    // Two glyphs come before the one that fails, so any node left over from them would show in the
    // count below.
    EXPECT_ERROR(font->build("11?"), "ImageFont::build() character 63 is not found!");
    // The byte is reported as a signed char, 233 - 256 = -23, while the char16_t below stays
    // positive.
    EXPECT_ERROR(font->build("\xE9"), "character -23 is");
    EXPECT_ERROR(font->build(u"\uFF01"), "character 65281 is");
    EXPECT_THROW(font->build("!"), std::out_of_range);
    game.step();
    EXPECT_EQ(game.liveNodes(), nodes);
}

TEST_F(ImageFontTest, ATableWithoutItsRootOrARequiredAttributeSaysWhich)
{
    EXPECT_ERROR(sxlib::readFontTable("<Fonts/>"), "FontTable");
    for (const std::string name : {"code", "texture_x", "texture_y", "texture_width", "texture_height"}) {
        std::string table = TABLE;
        // Spoils the first occurrence only, for example to no_code, so a single Character lacks
        // the attribute.
        table.insert(table.find(name), "no_");
        EXPECT_ERROR(sxlib::readFontTable(table.c_str()), "attribute " + name + " is not found");
    }
}

TEST_F(ImageFontTest, ADamagedTableGivesAnExceptionOrAFontThatCanBeUsed)
{
    constexpr std::string_view NOISE = "<>/=\"'&;#!?-[] 0123456789x";
    // A fixed seed damages the table in the same way on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int usable = 0;
    constexpr int ROUNDS = 5000;
    for (int round = 0; round < ROUNDS; ++round) {
        std::string table = TABLE;
        for (int edits = 1 + round % 3; edits > 0; --edits) {
            const std::size_t at = random() % table.size();
            const std::size_t removed = random() % 3;
            const std::size_t inserted = random() % 12;
            table.replace(at, removed, inserted, NOISE[random() % NOISE.size()]);
        }
        try {
            ImageFont damaged;
            damaged.addSprite(Sprite::create({texture, {}}));
            damaged.addTable(table.c_str());
            damaged.build("1 1");
            ++usable;
        } catch (const std::exception&) {
        }
    }
    // Both outcomes must occur, or the damage was too heavy or too light to tell anything.
    EXPECT_GT(usable, 0);
    EXPECT_LT(usable, ROUNDS);
}

TEST_F(ImageFontTest, TheBankKeepsTheFirstFontOfAnIdUntilItIsCleared)
{
    auto& bank = sxlib::FontBank::instance();
    const ImageFont* first = font.get();
    bank.add(7, std::move(font));
    bank.add(7, ImageFont::create());
    EXPECT_EQ(bank.get(7), first);

    bank.clear();
    EXPECT_THROW(bank.get(7), std::out_of_range);
    // Only the fixture's own pointer is left, so the font and its sprites are gone.
    EXPECT_EQ(texture.use_count(), 1);
}

} // namespace
