#pragma once

#include "engine/log/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Collects the log's lines for as long as it lives, and keeps them off standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines() const;
    /// Whether any line so far holds `text`.
    bool contains(std::string_view text) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> captured;
    engine::LogSink previous;
};

} // namespace test
