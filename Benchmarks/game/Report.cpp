/*
 * Prints benchmark figures against limits, and supplies the clocks and statistics behind them.
 * Report keeps a private duplicate of standard output and points the usual one at /dev/null, so
 * that what the game prints does not mix with the figures. Its atMost formats one verdict and
 * passes it to line, which writes to the duplicate.
 */
#include "Report.h"

#include "Game/framework/AppConst.h"
#include "engine/log/Log.h"
#include "plib/Format.h"

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

double readClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

Report::Report(const char* title) : output(fdopen(dup(STDOUT_FILENO), "w"))
{
    // The duplicate has to exist before this call, which cuts stdout off from its old target.
    if (!output || !std::freopen("/dev/null", "w", stdout))
        throw std::runtime_error("The report cannot take over standard output.");
    engine::setLogSink([](const std::string&) {});

    double load = 0;
    getloadavg(&load, 1);
    line("\n%s (load %.1f on %u cores)\n", title, load, std::thread::hardware_concurrency());
}

Report::~Report()
{
    engine::setLogSink({});
    std::fclose(output);
}

void Report::atMost(const std::string& what, double figure, double limit, const char* unit)
{
    // Two decimals below 10, none from there on. The unrounded figure is judged, so 3000.4 prints
    // as 3000 and still misses a limit of 3000.
    line("  %-66s %7.*f %-2s  limit %4g  %s", what.c_str(), figure < 10 ? 2 : 0, figure, unit, limit,
         figure <= limit ? "ok" : "MISSED");
}

void Report::line(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(output, format, arguments);
    va_end(arguments);
    std::fputc('\n', output);
    std::fflush(output);
}

double wallTime()
{
    return readClock(CLOCK_MONOTONIC);
}

double threadCpuTime()
{
    return readClock(CLOCK_THREAD_CPUTIME_ID);
}

double processCpuTime()
{
    return readClock(CLOCK_PROCESS_CPUTIME_ID);
}

double Samples::mean() const
{
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double Samples::percentile(int percent) const
{
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // The index rounds down: for 200 values and 99 percent, 199 * 99 / 100 gives 197. With no
    // values, at() throws.
    return sorted.at((sorted.size() - 1) * percent / 100);
}

std::string levelName(int planet, int level)
{
    return plib::make_str("%0 %1", AppConst::PlanetName().at(planet), level + 1);
}

} // namespace bench
