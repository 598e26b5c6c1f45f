/*
 * Stores a code in a zero-filled array, keeping the last place for the terminator, and compares
 * codes by exact content.
 */
#include "Game/framework/LanguageCode.h"

#include <algorithm>
#include <string_view>

void LanguageCode::set(const char* name, int n)
{
    const int longest = static_cast<int>(code.size()) - 1;
    code.fill('\0');
    std::copy_n(name, std::clamp(n, 0, longest), code.begin());
}

bool LanguageCode::equals(const char* text) const
{
    return text && std::string_view(get()) == text;
}
