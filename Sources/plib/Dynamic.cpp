#include "plib/Dynamic.h"

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace plib {

namespace {

locale_t decimalPointLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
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
    if constexpr (std::same_as<T, float>)
        return strtof_l(text, nullptr, decimalPointLocale());
    else if constexpr (std::same_as<T, double>)
        return strtod_l(text, nullptr, decimalPointLocale());
    else
        return static_cast<T>(strtoll_l(text, nullptr, 10, decimalPointLocale()));
}

template struct DynamicParser<int>;
template struct DynamicParser<long long>;
template struct DynamicParser<float>;
template struct DynamicParser<double>;

} // namespace plib
