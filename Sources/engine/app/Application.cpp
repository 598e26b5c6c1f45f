/*
 * Answers questions about the user's language, from the running engine if there is one and
 * otherwise by a fresh lookup. Both functions that return a C string keep it in a static of their
 * own, so the pointer outlives the call.
 */
#include "engine/app/Application.h"

#include "engine/app/Runtime.h"
#include "engine/desktop/UserEnvironment.h"

namespace engine {

namespace {

/// A program without a window may ask too.
std::string userLocale()
{
    return Runtime::exists() ? Runtime::current().getLocale() : findLocale();
}

} // namespace

const char* Application::getCurrentLocale()
{
    constexpr std::size_t MAX_LENGTH = 15;
    static std::string answer;
    answer.assign(userLocale(), 0, MAX_LENGTH);
    return answer.c_str();
}

std::vector<std::string> Application::getPreferredLocales()
{
    std::vector<std::string> locales =
        Runtime::exists() ? Runtime::current().getLanguages() : findLanguages();
    locales.push_back(userLocale());
    return locales;
}

const char* Application::getCurrentLanguageCode()
{
    static std::string answer;
    const std::string locale = userLocale();
    // Without a separator `find_first_of` gives npos and the whole locale is kept: "pt_BR" becomes
    // "pt", "ja" stays "ja".
    answer.assign(locale, 0, locale.find_first_of("_-"));
    return answer.c_str();
}

} // namespace engine
