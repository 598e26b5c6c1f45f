#include "plib/Dynamic.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace plib {

namespace {

locale_t decimalPointLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

/// The number that the text begins with, an integer in the widest type, and where it ends.
template <class T>
auto readLeading(const char* text, char** end)
{
    if constexpr (std::same_as<T, float>)
        return strtof_l(text, end, decimalPointLocale());
    else if constexpr (std::same_as<T, double>)
        return strtod_l(text, end, decimalPointLocale());
    else
        return strtoll_l(text, end, 10, decimalPointLocale());
}

} // namespace

template <>
bool DynamicParser<bool>::invoke(const char* text)
{
    const std::string_view word = text;
    if (word != "true" && word != "false")
        throw error("DynamicParser::invoke() input is not valid.");
    return word == "true";
}

template <class T>
T DynamicParser<T>::invoke(const char* text)
{
    return static_cast<T>(readLeading<T>(text, nullptr));
}

template <class T>
std::optional<T> DynamicParser<T>::tryInvoke(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const auto number = readLeading<T>(text, &end);
    if (end == text)
        return std::nullopt;
    if constexpr (std::integral<T>)
        if (errno == ERANGE || !std::in_range<T>(number))
            return std::nullopt;
    return static_cast<T>(number);
}

template struct DynamicParser<int>;
template struct DynamicParser<long long>;
template struct DynamicParser<float>;
template struct DynamicParser<double>;

} // namespace plib
