#pragma once

#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace test {

/// `text` with the first occurrence of `from` replaced. Throws if there is none.
inline std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    return std::string(text).replace(text.find(from), from.size(), to);
}

/// For comparing files whose entries stand in no particular order.
inline std::multiset<std::string> linesOf(const std::string& text)
{
    std::multiset<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.insert(line);
    return lines;
}

} // namespace test
