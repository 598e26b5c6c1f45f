#pragma once

#include <cstdint>
#include <string>

namespace plib::_internal {

/// The string hash of the characters from `pos` up to `length`. Stored files are keyed by it.
constexpr std::uint32_t hashcompute_c(const char* text, int length, int pos)
{
    std::uint32_t hash = 0;
    for (int i = pos; i < length; ++i)
        hash ^= static_cast<std::uint32_t>(static_cast<signed char>(text[i])) << (8 * (i % 4));
    return hash;
}

/// The string hash of the characters from `pos` up to the NUL.
constexpr std::uint32_t hashcompute_r(const char* text, int pos)
{
    return hashcompute_c(text, pos + static_cast<int>(std::char_traits<char>::length(text + pos)), pos);
}

} // namespace plib::_internal

/// The key of a name in an int-keyed value map, and the value by which a `switch` tells texts apart.
constexpr int nameHash(const char* name)
{
    return static_cast<int>(plib::_internal::hashcompute_r(name, 0) ^ 0x12345678u);
}
