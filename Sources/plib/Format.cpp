#include "plib/Format.h"

#include "plib/Error.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace plib {

std::string make_str(int value)
{
    return std::to_string(value);
}

std::string make_str(long long value)
{
    return std::to_string(value);
}

std::string make_str(unsigned value)
{
    return std::to_string(value);
}

std::string make_str(unsigned long long value)
{
    return std::to_string(value);
}

std::string make_str(float value)
{
    return make_str(static_cast<double>(value));
}

std::string make_str(double value)
{
    constexpr int DECIMALS = 6;
    constexpr int MOST_WHOLE_DIGITS = std::numeric_limits<double>::max_exponent10 + 1;
    char text[sizeof "-." + MOST_WHOLE_DIGITS + DECIMALS];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, DECIMALS).ptr};
}

template <class Char>
std::basic_string<Char> make_str(const Char* pattern, std::initializer_list<conststr<Char>> args)
{
    std::basic_string<Char> result;
    for (const Char* next = pattern; *next; ++next) {
        if (*next != '%') {
            result += *next;
            continue;
        }
        const Char entity = *++next;
        if (entity == '%') {
            result += entity;
        } else if (entity >= '0' && entity <= '9') {
            const std::size_t index = entity - '0';
            if (index >= args.size())
                throw std::out_of_range("plib::make_str()");
            result += args.begin()[index].get();
        } else {
            throw error("plib::make_str() unknown entity");
        }
    }
    return result;
}

template std::string make_str(const char*, std::initializer_list<conststr<char>>);
template std::u16string make_str(const char16_t*, std::initializer_list<conststr<char16_t>>);

} // namespace plib
