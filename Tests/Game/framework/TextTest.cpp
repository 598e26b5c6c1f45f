/*
 * Checks how a language is chosen from a locale, how localized texts are looked up, and how
 * image-font nodes are built from them. The language cases feed locale strings to
 * `chooseLanguage`, either directly or by way of the process's environment variables. The cases on
 * loaded texts and on fonts need a `GameHarness` with the game loaded, and then compare nodes by
 * size, position and number of children.
 */
#include "Game/framework/Environment.h"
#include "Game/framework/Helper.h"
#include "Game/framework/TextData.h"
#include "engine/app/Application.h"
#include "plib/Encode.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/Throws.h"

namespace {

TEST(Language, FollowsTheLocaleOrFallsBackToEnglish)
{
    // A bare code must be in lower case, so "DE" ends at "en", while "DE_AT" still gives "de". A
    // region after `_` or `-` is ignored, and an unlisted language, an empty text or null gives
    // "en".
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP", "ja"}, {"de", "de"},     {"DE", "en"},    {"DE_AT", "de"}, {"fr_CA", "fr"},
        {"pt-BR", "pt"}, {"es_419", "es"}, {"it_IT", "en"}, {"zh_TW", "en"}, {"zh-Hant-TW", "en"},
        {"zh_", "en"},   {"C", "en"},      {"", "en"},      {nullptr, "en"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_STREQ(Environment::chooseLanguage(locale).get(), language) << (locale ? locale : "null");
    EXPECT_EQ(__normalizeLocale("zh-Hant-TW"), "zh_hant_tw");

    // The code has to match as a whole: "jap", which merely begins with "ja", is not equal, and
    // null is compared without harm.
    const LanguageCode japanese = Environment::chooseLanguage("ja");
    EXPECT_TRUE(japanese.equals("ja"));
    EXPECT_FALSE(japanese.equals("jap"));
    EXPECT_FALSE(japanese.equals(nullptr));
}

TEST(Language, IsTheFirstListedThatTheGameHasWhereTheLocaleIsNotC)
{
    // Take "it:pt_BR:fr" with LANG de_DE: the game has no "it", so "pt" wins and "fr" is not
    // reached. With "it:zh_TW" nothing in the list fits, so LANG gives "de".
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // LANGUAGE, LC_ALL, LANG, and the language. An entry C or POSIX is English, whatever follows.
        {"ja", nullptr, "en_US.UTF-8", "ja"},   {"it:pt_BR:fr", nullptr, "de_DE", "pt"},
        {"it:zh_TW", nullptr, "de_DE", "de"},   {"", nullptr, "es_ES", "es"},
        {"ja", "fr_CA.UTF-8", "de_DE", "ja"},   {"ja", nullptr, "C.UTF-8", "ja"},
        {"ja", nullptr, "POSIX", "en"},         {"ja", "C", "de_DE", "en"},
        {"ja", nullptr, nullptr, "en"},         {"it:C:ja", nullptr, "de_DE", "en"},
        {"POSIX:ja", nullptr, "de_DE", "en"},   {"fr:C", nullptr, "de_DE", "fr"},
        {"C.UTF-8:ja", nullptr, "de_DE", "ja"},
    };
    // It ranks between LC_ALL and LANG, so a value from the shell that runs the tests would decide
    // in place of LANG.
    unsetenv("LC_MESSAGES");
    for (const auto& [languages, all, lang, language] : cases) {
        // Null removes the variable and "" sets it to nothing. Both must be done for each row, or
        // a value of the row before would remain.
        for (const auto& [name, value] : {std::pair{"LANGUAGE", languages}, {"LC_ALL", all}, {"LANG", lang}})
            value ? setenv(name, value, 1) : unsetenv(name);
        EXPECT_STREQ(Environment::chooseLanguage(engine::Application::getPreferredLocales()).get(), language)
            << languages << ", " << (all ? all : "-") << ", " << (lang ? lang : "-");
    }
}

TEST(Texts, AreNotThereBeforeTheTableIsLoaded)
{
    // No harness is made here, so this test loads no table: the plain lookup gives null, while
    // building a node is an error.
    const test::LogCapture quiet;
    EXPECT_EQ(Helper::getLocalizedText("topscore"), nullptr);
    EXPECT_ERROR(Helper::createFromImageFontByLocalizedText(FONT_TUTORIAL, "tap_to_start"), "not loaded");
}

TEST(Texts, JapaneseIsDrawnInItsOwnFontForTheLifeOfTheProcess)
{
    const test::LogCapture quiet;
    {
        const test::GameHarness first({.locale = "ja_JP"});
        EXPECT_STREQ(Environment::getSystemLanguage().get(), "ja");
    }
    test::GameHarness game({.locale = "en_US"});
    game.loadGame();
    const std::string english = Helper::getLocalizedText("tap_to_start");
    EXPECT_EQ(Helper::createFromImageFontByLocalizedText(FONT_TUTORIAL, "tap_to_start")->getSize(),
              Helper::createFromImageFont(FONT_TUTORIAL, english)->getSize());
    EXPECT_THROW(Helper::getLocalizedText("no_such_text"), std::out_of_range);

    // The harness was given en_US, yet the system language is still the "ja" of the first one, so
    // this load brings other texts than `loadGame` did.
    TextData::instance()->load(Environment::getSystemLanguage().get());
    game.waitForFiles();
    EXPECT_NE(Helper::getLocalizedText("tap_to_start"), english);
    EXPECT_EQ(Helper::createFromImageFontByLocalizedText(FONT_TUTORIAL, "tap_to_start")->getSize(),
              Helper::createFromImageFont(
                  FONT_TUTORIAL_JA, plib::encode::conv_u8_to_u16(Helper::getLocalizedText("tap_to_start")))
                  ->getSize());
    EXPECT_ERROR(__getSpecializedFont(FONT_TUTORIAL, Environment::chooseLanguage("en")),
                 "There is no specialized font 1100");
}

TEST(ImageFonts, AGlowCarriesItsFrontExactlyOverIt)
{
    const test::LogCapture quiet;
    test::GameHarness game;
    game.loadGame();

    for (const int id : {FONT_BUTTON, FONT_PLANET, FONT_LEVEL_DIGIT, FONT_TUTORIAL}) {
        // Two digits and the front make three children. The front has to be the last, so that it
        // is drawn over the glow.
        const engine::Node* glow = Helper::createFromImageFont(id, "12");
        ASSERT_EQ(glow->getChildren().size(), 3u) << id;
        const engine::Node* front = glow->getChildren().back();
        EXPECT_EQ(front->getSize(), glow->getSize());
        EXPECT_EQ(front->toWorld({}), glow->toWorld({}));
    }
    EXPECT_EQ(Helper::createFromImageFont(FONT_PLAY_DIGIT, "12")->getChildren().size(), 2u);

    EXPECT_ERROR(Helper::createFromImageFont(FONT_LEVEL_DIGIT_GLOW, "1"),
                 "Helper::createFromImageFont() key is not valid.");
    EXPECT_ERROR(Helper::loadFont(FONT_TUTORIAL_GLOW), "Helper::loadFont() key is not valid.");
}

TEST(Texts, SecondsAreCutAndRanksAreBounded)
{
    // 999 ms are 0.999 s, which rounding would show as "1.0".
    EXPECT_EQ(Helper::toElapsedSeconds(999), "0.9");
    EXPECT_EQ(Helper::toElapsedSeconds(60000), "60.0");
    EXPECT_EQ(Helper::getIconPath(5, 0), "rank_master1.png");
    // Joined, so that a path for either rank would show: 0 and 6 both have to give an empty one.
    EXPECT_EQ(Helper::getIconPath(0, 0) + Helper::getIconPath(6, 0), "");
}

} // namespace
