#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <utility>

namespace plib {

/// Numbers as decimal text, whatever the locale. Fractions have six digits after the point.
std::string make_str(int value);
std::string make_str(long long value);
std::string make_str(unsigned value);
std::string make_str(unsigned long long value);
std::string make_str(float value);
std::string make_str(double value);

/// Turns the text of a number into a string of `Char`.
template <class Char>
struct StringConverter {
    static std::basic_string<Char> convert(std::string digits)
    {
        if constexpr (std::same_as<Char, char>)
            return digits;
        else
            return {digits.begin(), digits.end()};
    }
};

/// One argument of `make_str`: a text, or an integer held as its text.
template <class Char>
class conststr {
public:
    template <std::integral Integer>
    conststr(Integer value) : text(StringConverter<Char>::convert(std::to_string(value)))
    {
    }
    conststr(const Char* value) : text(value) {}
    conststr(std::basic_string<Char> value) : text(std::move(value)) {}

    const Char* get() const { return text.c_str(); }

private:
    std::basic_string<Char> text;
};

/// Fills a pattern: "%0" to "%9" take the numbered argument and "%%" is a percent sign. Any other
/// use of "%" throws `plib::error`, a missing argument `std::out_of_range`. For char and char16_t.
template <class Char>
std::basic_string<Char> make_str(const Char* pattern, std::initializer_list<conststr<Char>> args);

template <class Char, class First, class... Rest>
std::basic_string<Char> make_str(const Char* pattern, const First& first, const Rest&... rest)
{
    const std::initializer_list<conststr<Char>> args{conststr<Char>(first), conststr<Char>(rest)...};
    return make_str<Char>(pattern, args);
}

} // namespace plib
