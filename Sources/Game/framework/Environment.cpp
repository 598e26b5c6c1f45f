/*
 * Turns the device's locales into one of the game's languages. Each locale is normalized, cut down
 * to a candidate code and looked up among the supported ones; an empty string stands for no match
 * along the way. The list version takes the first match, so the order of the locales is the order
 * of preference, and the result for the device is worked out once.
 */
#include "Game/framework/Environment.h"

#include "engine/app/Application.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* FALLBACK_LANGUAGE = "en";
constexpr std::array<std::string_view, 6> SUPPORTED_LANGUAGES{"en", "fr", "de", "ja", "pt", "es"};
constexpr std::size_t CODE_LENGTH = 2;

/// Chinese alone is told apart by its region.
std::string candidateOf(const std::string& locale)
{
    // The region is cut off here: "pt_br" becomes "pt". The text must be normalized already, as
    // the comparisons are with lower case.
    if (locale.size() <= CODE_LENGTH || !locale.starts_with("zh"))
        return locale.substr(0, CODE_LENGTH);
    // Skips "zh" and its separator. Only a region that follows directly counts: "zh_tw" leaves
    // "tw", while any other ending gives "zh_cn".
    return locale.substr(CODE_LENGTH + 1).starts_with("tw") ? "zh_tw" : "zh_cn";
}

/// Empty if the game does not have it.
std::string supportedLanguageOf(const char* locale)
{
    const std::string candidate = candidateOf(__normalizeLocale(locale));
    return __isLanguageSupported(candidate.c_str()) ? candidate : "";
}

LanguageCode codeOf(const std::string& name)
{
    LanguageCode language;
    language.set(name.c_str(), static_cast<int>(name.size()));
    return language;
}

} // namespace

const LanguageCode& Environment::getSystemLanguage()
{
    static const LanguageCode chosen = chooseLanguage(engine::Application::getPreferredLocales());
    return chosen;
}

LanguageCode Environment::chooseLanguage(const char* locale)
{
    const std::string name = supportedLanguageOf(locale);
    return codeOf(name.empty() ? FALLBACK_LANGUAGE : name);
}

LanguageCode Environment::chooseLanguage(const std::vector<std::string>& locales)
{
    for (const std::string& locale : locales) {
        // The game is written in English.
        if (locale == engine::Application::UNTRANSLATED)
            break;
        // An unsupported locale only passes the turn on: "it-IT" before "pt-BR" gives "pt".
        if (const std::string name = supportedLanguageOf(locale.c_str()); !name.empty())
            return codeOf(name);
    }
    return codeOf(FALLBACK_LANGUAGE);
}

std::string __normalizeLocale(const char* locale)
{
    std::string text = locale ? locale : FALLBACK_LANGUAGE;
    if (text.size() == CODE_LENGTH)
        return text;

    for (char& c : text) {
        // Only ASCII capitals are changed, so the result does not depend on the C library's
        // locale.
        if (c == '-')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return text;
}

bool __isLanguageSupported(const char* code)
{
    // The whole code is compared by content, so "en_us" is not found until it has been cut to
    // "en".
    return std::ranges::find(SUPPORTED_LANGUAGES, code) != SUPPORTED_LANGUAGES.end();
}
