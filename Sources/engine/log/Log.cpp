/*
 * Formats each line before taking the lock, then writes it under the lock so that lines from
 * several threads stay apart. The lock is held while the sink runs, so a sink must not call `log`
 * or `setLogSink`.
 */
#include "engine/log/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
};

LogState& state()
{
    // Never destroyed, because other singletons still log while they are.
    static auto* const instance = new LogState;
    return *instance;
}

std::string formatLine(const char* format, va_list arguments)
{
    // Measuring uses up an argument list, so it works on a copy.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A failed measurement is negative and gives an empty line.
    std::string line(length > 0 ? length : 0, '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    return line;
}

} // namespace

void log(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = formatLine(format, arguments);
    va_end(arguments);

    const std::lock_guard lock(state().mutex);
    if (state().sink)
        state().sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink setLogSink(LogSink sink)
{
    const std::lock_guard lock(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

} // namespace engine
