// The shipped text tables and image fonts, measured as the game builds them.

#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "LibSxkit/LibSxkit.h"
#include "engine/scene/Label.h"
#include "plib/DynamicMap.h"
#include "plib/Format.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// The room that a screen leaves for a system-font label, in points.
struct LabelPlace {
    std::vector<const char*> ids;
    int fontSize = 0;
    float width = 0;
    // The most lines that the text may have, counted by its line breaks.
    int lines = 1;
};

constexpr float RECORD_BOX = 410;
constexpr float ALERT = 640;
constexpr float SCREEN = 1250;

// Ids in one entry share a place. The list also feeds idsThatTheGameShows, so an id that is added
// to the text tables needs an entry here or among the lettering, or the comparison of ids fails.
const LabelPlace LABEL_PLACES[] = {
    {{"norecord", "fail_title"}, 24, RECORD_BOX},
    {{"topscore", "star"}, 18, RECORD_BOX},
    {{"remaining_time"}, 18, 140}, // the seconds stand to its right
    {{"finalscore"}, 18, 260},     // and here the medal
    {{"tutclear1"}, 20, RECORD_BOX},
    {{"tutclear2"}, 16, RECORD_BOX},
    {{"quit_title"}, 24, ALERT, 2},
    {{"logout_title"}, 36, ALERT},
    {{"gp_not_connected"}, 30, ALERT, 2},
    {{"rateus1", "rateus2"}, 20, ALERT, 3},
    {{"ending_fake_1"}, 64, SCREEN},
    {{"ending_fake_2", "ending_fake_3"}, 40, SCREEN},
    {{"ending_fake_4"}, 40, 800}, // a planet lies to its right
    {{"tip1_desc", "tip2_desc"}, 20, 350, 2},
    {{"tip3_desc"}, 20, 330, 3},
    {{"tip4_desc"}, 20, 350, 3},
    {{"your_character", "tutevent2"}, 24, 380},
    {{"tutevent1"}, 24, 360},
    {{"tutevent3"}, 24, 410},
    {{"loading1", "loading2", "loading3", "loading4", "loading5", "loading6", "loading7", "loading8",
      "loading9", "loading10", "loading11", "loading12"},
     48,
     810}, // the ringed planet lies to their right
};

/// The same for a text in the tutorial's image font.
struct LetteringPlace {
    const char* id = nullptr;
    // The text is measured at its full size and multiplied by this before it is compared with the
    // width.
    float scale = 1;
    float width = 0;
};

/// The start text is centred, and the tutorial's tips begin 300 from the middle.
const LetteringPlace LETTERING_PLACES[] = {
    {"tap_to_start", 1, 540},    {"wait_a_second", 1, SCREEN}, {"eat_cubic", 0.8f, SCREEN},
    {"reverse_desc", 0.5f, 630}, {"rotate_desc", 0.5f, 630},
};
// Stands apart from the list because its text has a number to be filled in before it can be
// measured.
const LetteringPlace TIP_NUMBER = {"tip_n", 0.6f, 330};

std::vector<std::string> idsThatTheGameShows()
{
    // An id must stand in one place only, for the comparison with a table counts duplicates too.
    std::vector<std::string> ids{TIP_NUMBER.id};
    for (const auto& place : LABEL_PLACES)
        ids.insert(ids.end(), place.ids.begin(), place.ids.end());
    for (const auto& place : LETTERING_PLACES)
        ids.emplace_back(place.id);
    return ids;
}

// Each test runs once per locale. The game is loaded in the constructor, so the texts and
// measurements in a test body are those of its locale. The log capture is declared before the game
// and so outlives it.
class Language : public testing::TestWithParam<const char*> {
protected:
    Language() { game.loadGame(); }

    const test::LogCapture quiet;
    test::GameHarness game{{.locale = GetParam()}};
};

TEST_P(Language, HasTheSameIdsAsEveryOther)
{
    plib::DynamicMap<std::string> table;
    // The helper answers for one id at a time, so the file itself is read to learn which ids it
    // holds.
    table.deserialize(
        test::readFile(test::projectResources() + "/texts/local_" + GetParam() + ".xml").c_str());

    std::vector<std::string> ids;
    for (const auto& [id, text] : table) {
        ids.push_back(id);
        EXPECT_STRNE(Helper::getLocalizedText(id.c_str()), "") << id;
    }
    // Fails both for an id that no place lists and for a listed one that the table lacks. As each
    // language is held against the same list, they all agree with each other.
    EXPECT_THAT(ids, testing::UnorderedElementsAreArray(idsThatTheGameShows()));
}

TEST_P(Language, LabelsFitTheirPlaces)
{
    for (const auto& place : LABEL_PLACES) {
        for (const char* id : place.ids) {
            const std::string text = Helper::getLocalizedText(id);
            EXPECT_LE(sxlib::createTextLabel(text, place.fontSize, {})->getSize().width, place.width) << id;
            // One line break makes two lines, so "a\nb" counts as 1 + 1 = 2.
            EXPECT_LE(std::ranges::count(text, '\n') + 1, place.lines) << id;
        }
    }
}

TEST_P(Language, LetteringCanBeBuiltAndFitsItsPlaces)
{
    for (const auto& place : LETTERING_PLACES) {
        // At a scale of 0.5, a text for a place of 630 may be up to 1260 wide.
        const auto* text = Helper::createFromImageFontByLocalizedText(FONT_TUTORIAL, place.id);
        EXPECT_LE(text->getSize().width * place.scale, place.width) << place.id;
    }

    // Any number would do. Finding the 4 in the result shows that the translation has kept its
    // placeholder.
    const std::string tip = plib::make_str(Helper::getLocalizedText(TIP_NUMBER.id), 4);
    EXPECT_THAT(tip, testing::HasSubstr("4"));
    EXPECT_LE(Helper::createFromImageFont(FONT_TUTORIAL, tip)->getSize().width * TIP_NUMBER.scale,
              TIP_NUMBER.width);
}

// The locale becomes the end of the test's name, as in Texts/Language.LabelsFitTheirPlaces/fr.
INSTANTIATE_TEST_SUITE_P(Texts, Language, testing::Values("en", "fr", "de", "ja", "pt", "es"),
                         [](const auto& test) { return std::string(test.param); });

// French sets a space before these marks, and a line must never break there.
/// Checks that French sets a no-break space before each of `! ? ; :` in the text, and counts them.
int expectFrenchSpacesBeforeHighPunctuation(std::string_view text, std::string_view where)
{
    // In UTF-8 these spaces take three bytes and two, so they are compared as strings and not as
    // single characters.
    constexpr std::string_view NARROW = "\u202f";
    constexpr std::string_view FULL = "\u00a0";
    const std::pair<char, std::string_view> SPACE_BEFORE[] = {
        {'!', NARROW}, {'?', NARROW}, {';', NARROW}, {':', FULL}};

    int marks = 0;
    for (const auto& [mark, space] : SPACE_BEFORE) {
        // A search by bytes finds only real marks, since no byte of a longer UTF-8 sequence equals
        // an ASCII character.
        for (auto at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
            // A mark at the very start fails, as nothing stands before it. So does the second mark
            // of "?!", which has a mark before it and no space.
            EXPECT_TRUE(text.substr(0, at).ends_with(space)) << where << " at " << at;
            ++marks;
        }
    }
    return marks;
}

TEST(French, SetsNoBreakSpacesBeforeHighPunctuation)
{
    plib::DynamicMap<std::string> table;
    table.deserialize(test::readFile(test::projectResources() + "/texts/local_fr.xml").c_str());
    int marks = 0;
    for (const auto& [id, value] : table)
        marks += expectFrenchSpacesBeforeHighPunctuation(value.cast<std::string>(), id);
    // Without this the test would pass on a table that is empty or has none of the marks.
    EXPECT_GT(marks, 0);
}

TEST(French, SetsNoBreakSpacesBeforeHighPunctuationInTheSoftwareCatalogue)
{
    const std::string entry =
        test::readFile(test::projectResources() + "/../desktop/com.quorvel.korvanthine.metainfo.xml");
    constexpr std::string_view FRENCH = "xml:lang=\"fr\">";
    int marks = 0;
    // Takes the text from the end of each French opening tag up to the next angle bracket, so a
    // nested tag would end it early.
    for (auto at = entry.find(FRENCH); at != std::string::npos; at = entry.find(FRENCH, at + 1)) {
        const std::size_t start = at + FRENCH.size();
        const std::string_view text = std::string_view(entry).substr(start, entry.find('<', start) - start);
        // A failure names this start and the mark's place within the text. Their sum is the byte
        // offset in the file.
        marks += expectFrenchSpacesBeforeHighPunctuation(text, plib::make_str("the text at %0", start));
    }
    EXPECT_GT(marks, 0);
}

TEST(ImageFonts, HoldTheTitlesAndNumbersThatNoTableLists)
{
    const test::LogCapture quiet;
    test::GameHarness game;
    game.loadGame();
    // Unscaled width, both for the titles and for comparing digits.
    const auto width = [](int font, const std::string& text) {
        return Helper::createFromImageFont(font, text)->getSize().width;
    };

    constexpr float TITLE_PLATE = 380;
    for (const char* title : {"LEVEL 17", "CLEAR", "FAIL", "THE END"})
        EXPECT_LE(width(FONT_PLANET, title), TITLE_PLATE) << title;
    // The names come from the game's own list, so a new or longer one is measured without a change
    // here.
    for (const char* planet : AppConst::PlanetName())
        EXPECT_LE(width(FONT_PLANET, planet), TITLE_PLATE) << planet;

    // A counter would shiver if its digits differed in width.
    for (const int font : {FONT_LEVEL_DIGIT, FONT_PLAY_DIGIT})
        for (char digit = '1'; digit <= '9'; ++digit)
            EXPECT_EQ(width(font, std::string{digit, '.', digit, '/'}), width(font, "0.0/")) << digit;
}

} // namespace
