#include "Game/framework/LocalData.h"
#include "plib/Io.h"
#include "plib/System.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

/// What a writer's look at a held lock costs it on the tests' clock: the pause before it looks again.
constexpr long long LOOK_MS = 100;

std::atomic<int> looksAtAHeldLock = 0;
/// The descriptor that holds the lock, and how many looks it lets go of it after; -1 for never.
std::atomic<int> holder = -1;
std::atomic<int> lettingGoAfter = -1;

} // namespace

/// Stands in for the C library's: each refusal to a writer that will not wait for the lock moves the
/// tests' clock, as waiting to look again would.
extern "C" int flock(int descriptor, int operation)
{
    static const auto realLock = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    const int result = realLock(descriptor, operation);
    if (result != 0 && errno == EWOULDBLOCK && (operation & LOCK_NB) != 0) {
        test::advanceClock(LOOK_MS);
        if (++looksAtAHeldLock == lettingGoAfter)
            realLock(holder, LOCK_UN);
        errno = EWOULDBLOCK;
    }
    return result;
}

namespace {

class SaveLock : public testing::Test {
protected:
    /// Holds the lock on the save folder, as another program would, until `release`.
    void holdTheLock(int lookCount = -1)
    {
        holder = open(game.writableFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        lettingGoAfter = lookCount;
        ASSERT_EQ(flock(holder, LOCK_EX), 0);
    }

    void release() { close(holder); }

    /// How long, on the tests' clock, the saves queued so far wait before they are done or given up.
    long long saveAndMeasure()
    {
        const long long start = plib::steadyNow();
        records.increaseClearCount();
        records.save();
        game.waitForFiles();
        return plib::steadyNow() - start;
    }

    test::LogCapture log;
    LocalData records;
    test::GameHarness game;
};

TEST_F(SaveLock, ASaveWaitsAFewSecondsForAnotherProgramsLockAndThenTheNextSaveTriesAgain)
{
    holdTheLock();
    const long long waited = saveAndMeasure();
    EXPECT_GE(waited, 1000);
    EXPECT_LE(waited, 5000);
    EXPECT_TRUE(log.contains("LocalData.xml is not saved, because another program keeps its folder locked."));
    EXPECT_TRUE(std::filesystem::is_empty(game.writableFolder()));

    release();
    saveAndMeasure();
    EXPECT_EQ(game.savedRecords().clearCount, 2);

    // A lock that is let go of within that time holds the save up no more.
    holdTheLock(looksAtAHeldLock + 5);
    EXPECT_EQ(saveAndMeasure(), 5 * LOOK_MS);
    EXPECT_EQ(game.savedRecords().clearCount, 3);
    release();
}

constexpr const char* QUIT_WORDS = "quit after ms: ";

/// The milliseconds that the quitting process told of, or -1 if it did not.
long long quitTime(const std::string& printed)
{
    const auto words = printed.rfind(QUIT_WORDS);
    return words == std::string::npos ? -1 : std::atoll(printed.c_str() + words + std::strlen(QUIT_WORDS));
}

/// Queues saves while the lock is held, and exits as the game does when it quits.
[[noreturn]] void quitWhileTheLockIsHeld(const std::string& folder, int saves)
{
    // Should the process hang, this ends it.
    constexpr unsigned PATIENCE_SECONDS = 60;
    alarm(PATIENCE_SECONDS);
    holder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    flock(holder, LOCK_EX);

    struct Stopwatch {
        ~Stopwatch() { std::fprintf(stderr, "%s%lld", QUIT_WORDS, plib::steadyNow() - start); }
        long long start = plib::steadyNow();
    };
    static Stopwatch sinceTheQuit;
    for (int i = 0; i < saves; ++i)
        LocalData::instance()->save();
    std::exit(0);
}

TEST_F(SaveLock, QuittingWaitsForAHeldLockOnceAtMostWhateverTheCountOfSavesLeft)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each of the five saves looks at the lock once at least.
    EXPECT_EXIT(
        quitWhileTheLockIsHeld(game.writableFolder(), 5), testing::ExitedWithCode(0),
        testing::ResultOf(quitTime, testing::AllOf(testing::Ge(plib::io::LOCK_PATIENCE_MS),
                                                   testing::Le(plib::io::LOCK_PATIENCE_MS + 5 * LOOK_MS))));
}

} // namespace
