/*
 * Puts its own sink in the log's place and restores the former one at the end, so nested captures
 * must end in reverse order.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace test {

LogCapture::LogCapture()
{
    previous = engine::setLogSink([this](const std::string& line) {
        const std::lock_guard lock(mutex);
        captured.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    engine::setLogSink(previous);
}

std::vector<std::string> LogCapture::lines() const
{
    const std::lock_guard lock(mutex);
    return captured;
}

bool LogCapture::contains(std::string_view text) const
{
    // Searches a copy, so the lock is not held meanwhile.
    return std::ranges::any_of(lines(),
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace test
