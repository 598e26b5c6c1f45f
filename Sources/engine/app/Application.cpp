#include "engine/app/Application.h"

#include "engine/app/Runtime.h"

namespace engine {

const char* Application::getCurrentLocale()
{
    constexpr std::size_t MAX_LENGTH = 15;
    static std::string answer;
    answer.assign(Runtime::current().getLocale(), 0, MAX_LENGTH);
    return answer.c_str();
}

const char* Application::getCurrentLanguageCode()
{
    static std::string answer;
    const std::string& locale = Runtime::current().getLocale();
    answer.assign(locale, 0, locale.find_first_of("_-"));
    return answer.c_str();
}

} // namespace engine
