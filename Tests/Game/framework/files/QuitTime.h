#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

/// How a process that a test lets quit tells the test how long its end took on the tests' clock.
namespace test {

inline constexpr const char* QUIT_WORDS = "quit after ms: ";

/// The milliseconds that the quitting process told of, or -1 if it did not.
inline long long quitTime(const std::string& printed)
{
    const auto words = printed.rfind(QUIT_WORDS);
    return words == std::string::npos ? -1 : std::atoll(printed.c_str() + words + std::strlen(QUIT_WORDS));
}

} // namespace test
