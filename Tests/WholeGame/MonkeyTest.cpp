// The monkey on the real game, from several states of progress. A case launches the game again and
// again, each time with the next seed, until it has run its frames and has seen what it is there to see.
//
//     MONKEY_SEED=1000 MONKEY_FRAMES=1000000 build/sanitize/Tests/WholeGame/monkey_tests
//
// Every launch prints its seed first, for a sanitizer leaves no time to do so afterwards. Launches do not
// depend on each other: with that seed in MONKEY_SEED, the same case fails in its first one.

#include "WholeGame/monkey/Monkey.h"

#include "Game/framework/LocalData.h"
#include "Game/framework/StarRecord.h"
#include "WholeGame/monkey/Sights.h"
#include "WholeGame/monkey/Watchdog.h"
#include "support/LogCapture.h"
#include "support/TestRandom.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

using namespace test;

namespace {

constexpr int FRAMES_PER_LAUNCH = 8000;
constexpr int FRAMES_PER_DRAWING = 37;
constexpr long long DEFAULT_FRAMES = 15'000;
/// How long a case may look for its sights.
constexpr long long SEARCH_FRAMES = 200'000;

struct Level {
    int planet = 0;
    int index = 0;
};

struct Start {
    const char* name = "";
    std::string records;
    Sights sights;
    /// A level that the monkey would not find among a hundred. The test player has the first try at it.
    std::optional<Level> level = {};
};

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

const std::vector<Start>& starts()
{
    static const std::vector<Start> STARTS{
        {"NewPlayer", "", {"start-up", "tutorial", "tap to start", "tutorial cleared"}},
        {"Beginner",
         Progress().totalStars(3).level(0, 1, RECORD_STARTED).clears(5).file(),
         {"first rate-us", "level dialog with skip", "level", "cleared"}},
        {"HalfWay",
         Progress().totalStars(150).clears(15).file(),
         {"second rate-us", "lobby", "options", "quit the game?", "signed out", "not signed in"}},
        {"Master",
         Progress().totalStars(300).file(),
         {"planets", "grid", "level dialog", "pause", "quit the level?", "failed"}},
        {"BeforeTheFakeEnding", Progress().totalStars(246).file(), {"fake ending"}, Level{4, 14}},
        {"BeforeTheCredits",
         Progress().totalStars(297).file(),
         {"credits", "end of the credits"},
         Level{5, 14}},
    };
    return STARTS;
}

long long setting(const char* variable, long long otherwise)
{
    const char* text = std::getenv(variable);
    return text ? std::stoll(text) : otherwise;
}

/// Keeps what the start-up scene prints out of the report.
struct MutedOutput {
    MutedOutput() { testing::internal::CaptureStdout(); }
    ~MutedOutput() { testing::internal::GetCapturedStdout(); }
};

/// What a run has done so far.
struct Tally {
    long long frames = 0;
    Sights seen;
};

/// Lets the monkey loose until it quits the game or its time is up, and throws at the first fault. Gives
/// the sounds that were heard.
std::vector<std::string> launch(const Start& start, unsigned seed, Tally& tally)
{
    const MutedOutput muted;
    const LogCapture log;
    seedRandom(seed);
    // A new process would not remember the last launch's sign-in.
    LocalData::instance()->setGPGActivated(false);

    WholeGame game(start.records);
    Monkey monkey(game, seed);
    Watchdog watchdog;
    if (start.level) {
        game.enterLevel(start.level->planet, start.level->index);
        game.goBack();
        monkey.handOver(FRAMES_PER_LAUNCH);
    }

    for (int frame = 0; frame < FRAMES_PER_LAUNCH && !game.hasQuit(); ++frame, ++tally.frames) {
        const long long milliseconds = monkey.playFrame();
        watchdog.check(milliseconds, monkey.isTouching());
        noteSights(tally.seen);
        if (frame % FRAMES_PER_DRAWING == 0)
            game.drawCalls();
    }

    // The touch routing swallows a missing key, and only logs it.
    if (log.contains("touch is dropped"))
        throw std::runtime_error("A touch callback has missed a key.");
    // Throws if the file is damaged.
    game.savedRecords();
    return game.sounds().effects;
}

class MonkeyTest : public testing::TestWithParam<Start> {};

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(starts()), testing::PrintToStringParamName());

TEST_P(MonkeyTest, NothingThrowsLeaksOrSticks)
{
    const Start& start = GetParam();
    const long long frames = setting("MONKEY_FRAMES", DEFAULT_FRAMES);
    Tally tally;
    const auto isSearching = [&] {
        return tally.frames < SEARCH_FRAMES && !std::ranges::includes(tally.seen, start.sights);
    };

    for (auto seed = static_cast<unsigned>(setting("MONKEY_SEED", 1)); tally.frames < frames || isSearching();
         ++seed) {
        const std::string label = "MONKEY_SEED=" + std::to_string(seed);
        std::cout << label << std::endl;
        SCOPED_TRACE(label);
        ASSERT_NO_THROW(launch(start, seed, tally));
        ASSERT_EQ(WholeGame::liveNodes(), 0);
        ASSERT_EQ(WholeGame::liveTextures(), 0);
    }
    std::cout << tally.frames << " frames, " << tally.seen.size() << " sights" << std::endl;
    EXPECT_THAT(tally.seen, testing::IsSupersetOf(start.sights));
}

TEST(Monkey, TheCasesTogetherLookForEverySceneAndDialog)
{
    Sights wanted;
    for (const Start& start : starts())
        wanted.insert(start.sights.begin(), start.sights.end());
    EXPECT_EQ(wanted, allSights());
}

TEST(Monkey, ASeedRepeatsItsLaunchWhateverCameBefore)
{
    const Start& start = starts().at(2);
    Tally tally;
    const auto heard = launch(start, 1, tally);
    EXPECT_NE(launch(start, 2, tally), heard);
    EXPECT_EQ(launch(start, 1, tally), heard);
}

} // namespace
