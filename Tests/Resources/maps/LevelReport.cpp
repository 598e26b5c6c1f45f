// The designers' check on their levels: level_report <tries> <drawing or level file>...

#include "Game/framework/AppConst.h"
#include "Resources/maps/Attempt.h"
#include "Resources/maps/Rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace levels;

namespace {

/// The sum of some attempts.
struct Tally {
    // Lost attempts add nothing to winningSeconds, so print can divide it by the wins. They are
    // grouped by their failure text instead, so two attempts count together when their texts are
    // equal.
    void add(const Attempt& attempt)
    {
        ++tries;
        if (attempt.isWon()) {
            ++wins;
            winningSeconds += attempt.seconds;
        } else {
            ++failures[attempt.failure];
        }
    }

    void print() const
    {
        std::printf("won %d/%d", wins, tries);
        // Without a win there is no mean time to show. The test also guards both divisions, as a
        // win implies a try. With 24 wins in 30 tries it prints 80%.
        if (wins > 0)
            std::printf(" (%.0f%%) in %.1f s", 100.0 * wins / tries, winningSeconds / wins);
        for (const auto& [failure, count] : failures)
            std::printf("; %s: %d", failure.c_str(), count);
        std::puts("");
    }

    int tries = 0;
    int wins = 0;
    double winningSeconds = 0;
    std::map<std::string, int> failures;
};

// What the run has gathered for one planet so far: the levels, for the path comparison and the
// means, and the sum of the attempts at all of them.
struct Planet {
    std::vector<Level> levels;
    Tally tally;
};

using Planets = std::map<int, Planet>;

void printStar(const ItemObject& star, std::span<const Attempt> attempts)
{
    std::vector<float> times;
    for (const Attempt& attempt : attempts) {
        // Empty where the attempt ended before this star was taken. A lost attempt still counts
        // here for the stars it did take.
        if (const auto seconds = attempt.starSeconds[star.id])
            times.push_back(*seconds);
    }
    // Sorted for the line below, which prints the median, the earliest and the latest time. For an
    // even number the median is the upper of the two middle ones: of 4 times, the third.
    std::ranges::sort(times);

    std::printf("    star %s", describe(star.position).c_str());
    if (star.lifetime > 0)
        std::printf(", lasts %.0f s", star.lifetime);
    if (times.empty())
        std::puts(": never taken");
    else
        std::printf(": taken %zu times, at %.1f s (%.1f to %.1f)\n", times.size(), times[times.size() / 2],
                    times.front(), times.back());
}

// Adds to the level's own faults one for each earlier level with the same paths, whichever planet
// that is on. Of two such levels, the one reported later gets the fault.
std::vector<std::string> findFaults(const Level& level, const Planets& earlier)
{
    std::vector<std::string> faults = findBrokenRules(level);
    for (const auto& [number, planet] : earlier) {
        for (const Level& other : planet.levels) {
            if (haveSamePaths(level, other))
                faults.push_back("it has the paths of " + other.name);
        }
    }
    return faults;
}

/// Returns whether the level may ship.
bool report(const Level& level, int tries, Planets& planets)
{
    // Must come before the level joins its planet below, or it would be found to have its own
    // paths.
    std::vector<std::string> faults = findFaults(level, planets);
    Planet& planet = planets[level.planet];
    planet.levels.push_back(level);

    std::vector<Attempt> attempts;
    Tally tally;
    for (int seed = 0; seed < tries; ++seed) {
        attempts.push_back(playAttempt(level, seed));
        tally.add(attempts.back());
        planet.tally.add(attempts.back());
    }
    // With 0 tries there is nothing to judge, and none_of would be true for the empty list and add
    // a fault.
    if (tries > 0 && std::ranges::none_of(attempts, &Attempt::provesLevel))
        faults.emplace_back("no try won it with two seconds to spare on every timed star");

    std::printf("%s: %d gems, %d bridges, %zu enemies; ", level.name.c_str(), level.countGems(),
                level.countBridges(), level.enemies().size());
    tally.print();
    for (const std::string& fault : faults)
        std::printf("    BROKEN: %s\n", fault.c_str());
    if (tries > 0) {
        // Started once more just to list the stars. Their ids are the indexes into each attempt's
        // starSeconds, so the ids must not depend on the seed.
        const PlayBoard board = level.start(0);
        for (const ItemObject& star : board.getItems())
            printStar(star, attempts);
    }
    return faults.empty();
}

void printMeans(int number, const Planet& planet)
{
    const Means means(planet.levels);
    std::printf("%s, %zu levels: %.1f gems, %.1f bridges, %.1f enemies; ", AppConst::PlanetName().at(number),
                planet.levels.size(), means.gems, means.bridges, means.enemies);
    planet.tally.print();
}

} // namespace

int main(int argc, char** argv)
{
    char* afterTries = nullptr;
    const auto tries = static_cast<int>(argc > 2 ? std::strtol(argv[1], &afterTries, 10) : -1);
    // Without enough arguments tries is -1, and the first test keeps the null afterTries from
    // being read. A number with a tail, such as "30x", leaves afterTries at the x and is refused.
    if (tries < 0 || *afterTries != '\0') {
        std::fputs("usage: level_report <tries> <drawing or level file>...\n", stderr);
        return 2;
    }

    Planets planets;
    bool allFit = true;
    for (const char* file : std::span(argv, argc).subspan(2)) {
        try {
            // The &= runs the report for each file, also after an earlier one had faults.
            allFit &= report(Level::read(file), tries, planets);
        } catch (const std::exception& error) {
            std::printf("%s:\n    BROKEN: %s\n", file, error.what());
            allFit = false;
        }
        std::fflush(stdout);
    }

    std::puts("");
    for (const auto& [number, planet] : planets)
        printMeans(number, planet);
    return allFit ? EXIT_SUCCESS : EXIT_FAILURE;
}
