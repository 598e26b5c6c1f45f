#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// Prints figures beside their limits. While it lives, it has standard output to itself and the game's
/// log is silent.
class Report {
public:
    explicit Report(const char* title);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    /// A figure that should not exceed `limit`.
    void atMost(const std::string& what, double figure, double limit, const char* unit);
    [[gnu::format(printf, 2, 3)]] void line(const char* format, ...);

private:
    std::FILE* output = nullptr;
};

// Clocks, in milliseconds. Other programs hold up only the first.

double wallTime();
double threadCpuTime();
double processCpuTime();

/// Measurements of one thing, such as the cost of each frame of a level.
class Samples {
public:
    void add(double value) { values.push_back(value); }
    double mean() const;
    /// The value that so many in a hundred do not exceed.
    double percentile(int percent) const;
    double most() const { return percentile(100); }

private:
    std::vector<double> values;
};

/// As the player knows it: "CERES 3".
std::string levelName(int planet, int level);

} // namespace bench
