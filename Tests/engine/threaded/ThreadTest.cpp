#include "engine/app/MainThread.h"
#include "engine/files/Files.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace engine;

TEST(Threads, AWorkerReadsResourcesAndHandsItsResultsOverInOrder)
{
    constexpr std::size_t JOBS = 200;
    const test::TempFolder resources;
    test::writeFile(resources.file("note.txt"), "text");
    test::EngineHarness harness({.resourceRoot = resources.path()});

    std::vector<std::size_t> arrivals;
    const std::jthread worker([&] {
        for (std::size_t job = 0; job < JOBS; ++job) {
            runOnMainThread([&, job, text = files().readResource("note.txt")] {
                EXPECT_EQ(text, "text");
                arrivals.push_back(job);
            });
        }
    });
    while (arrivals.size() < JOBS) {
        files().setSearchPaths({"elsewhere"});
        harness.step();
    }
    EXPECT_TRUE(std::ranges::is_sorted(arrivals));
}
