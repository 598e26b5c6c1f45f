#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one printf-style line to the log, which is standard error unless a sink is set.
/// May be called from any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

using LogSink = std::function<void(const std::string& line)>;

/// Sends the lines to `sink`, one call at a time, or to standard error again if it is empty.
/// Returns the sink that it replaces.
LogSink setLogSink(LogSink sink);

} // namespace engine
