#include "Game/framework/LocalData.h"
#include "Game/framework/files/QuitTime.h"
#include "LibSxkit/IoHandle.h"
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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {

/// The longest pause between two looks at a held lock that keeps a save from lagging behind a lock
/// that has been let go.
constexpr long long LONGEST_PAUSE_MS = 50;
/// Looks at a held lock in a row without a pause between them, past which a writer is taken to spin.
constexpr int MOST_LOOKS_WITHOUT_A_PAUSE = 100;

/// The descriptor that holds the lock, or -1, and the moment on the tests' clock at which it lets go.
std::atomic<int> holder = -1;
std::atomic<long long> lettingGoAt = std::numeric_limits<long long>::max();
/// As on a file system that has no locks.
std::atomic<bool> locksUnsupported = false;
std::atomic<long long> lastLookAt = -1;
std::atomic<int> looksWithoutAPause = 0;

/// Ends the wait of a writer that looks at the lock again and again while the tests' clock stands
/// still: it does not pause between looks, and would keep a test waiting for ever.
void stopASpinningWriter(int (*realLock)(int, int))
{
    const long long now = plib::steadyNow();
    looksWithoutAPause = lastLookAt.exchange(now) == now ? looksWithoutAPause + 1 : 0;
    if (looksWithoutAPause != MOST_LOOKS_WITHOUT_A_PAUSE)
        return;
    std::fprintf(stderr, "A writer looked at the held lock %d times without a pause.\n",
                 MOST_LOOKS_WITHOUT_A_PAUSE);
    ADD_FAILURE() << "A writer looked at the held lock " << MOST_LOOKS_WITHOUT_A_PAUSE
                  << " times without a pause.";
    realLock(holder, LOCK_UN);
}

} // namespace

/// Stands in for the C library's: lets go of the held lock once the tests' clock has come to the
/// moment for it, and plays a file system without locks.
extern "C" int flock(int descriptor, int operation)
{
    static const auto realLock = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    if (descriptor == holder)
        return realLock(descriptor, operation);
    if (locksUnsupported) {
        errno = ENOLCK;
        return -1;
    }
    if (plib::steadyNow() >= lettingGoAt)
        realLock(holder, LOCK_UN);
    const int result = realLock(descriptor, operation);
    if (result != 0 && errno == EWOULDBLOCK && (operation & LOCK_NB) != 0) {
        stopASpinningWriter(realLock);
        errno = EWOULDBLOCK;
    }
    return result;
}

namespace {

/// Set in a process that is to quit: until it quits, a pause holds the tests' clock, so that the file
/// worker cannot run ahead of the main thread on it.
std::atomic<bool> pausesWaitForTheQuit = false;
std::atomic<bool> quitting = false;

/// Whether the main thread waits in the kernel, as it does once it waits for the file worker.
bool mainThreadWaits()
{
    std::ifstream status("/proc/self/task/" + std::to_string(getpid()) + "/stat");
    const std::string fields(std::istreambuf_iterator<char>(status), {});
    const auto name = fields.rfind(')');
    return name != std::string::npos && fields.compare(name, 3, ") S") == 0;
}

/// Between the start of the quit and the main thread's wait for the file worker, the quit sets the
/// deadline that every save still to come shares, and takes no lock.
void waitForTheQuit()
{
    constexpr timespec LOOK_AGAIN_AFTER{0, 1'000'000};
    while (!quitting || !mainThreadWaits())
        clock_nanosleep(CLOCK_MONOTONIC, 0, &LOOK_AGAIN_AFTER, nullptr);
}

} // namespace

/// Stands in for the C library's: a pause takes no time, but moves the tests' clock as far.
extern "C" int nanosleep(const timespec* duration, timespec* remaining)
{
    constexpr long long NANOSECONDS_PER_MILLISECOND = 1'000'000;
    if (pausesWaitForTheQuit)
        waitForTheQuit();
    test::advanceClock(duration->tv_sec * 1000 + duration->tv_nsec / NANOSECONDS_PER_MILLISECOND);
    if (remaining)
        *remaining = {};
    return 0;
}

namespace {

class SaveLock : public testing::Test {
protected:
    /// Holds the lock on the save folder, as another program would, for that long on the tests' clock.
    void holdTheLock(long long milliseconds = std::numeric_limits<long long>::max() / 2)
    {
        holder = open(game.writableFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        lettingGoAt = plib::steadyNow() + milliseconds;
        ASSERT_EQ(flock(holder, LOCK_EX), 0);
    }

    void release()
    {
        close(holder);
        holder = -1;
        lettingGoAt = std::numeric_limits<long long>::max();
    }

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
    EXPECT_GE(waited, plib::io::LOCK_PATIENCE_MS);
    EXPECT_LE(waited, plib::io::LOCK_PATIENCE_MS + LONGEST_PAUSE_MS);
    EXPECT_TRUE(log.contains("LocalData.xml is not saved, because another program keeps its folder locked."));
    EXPECT_TRUE(std::filesystem::is_empty(game.writableFolder()));

    release();
    saveAndMeasure();
    EXPECT_EQ(game.savedRecords().clearCount, 2);

    // A lock that is let go of within that time holds the save up no longer than one pause more.
    constexpr long long HELD_MS = 500;
    holdTheLock(HELD_MS);
    const long long held = saveAndMeasure();
    EXPECT_GE(held, HELD_MS);
    EXPECT_LE(held, HELD_MS + LONGEST_PAUSE_MS);
    EXPECT_EQ(game.savedRecords().clearCount, 3);
    release();
}

TEST_F(SaveLock, WhereTheFileSystemHasNoLocksASaveGoesAheadWithout)
{
    locksUnsupported = true;
    const long long waited = saveAndMeasure();
    locksUnsupported = false;
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(game.savedRecords().clearCount, 1);
    EXPECT_FALSE(log.contains("not saved"));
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
        ~Stopwatch() { std::fprintf(stderr, "%s%lld", test::QUIT_WORDS, plib::steadyNow() - start); }
        long long start = plib::steadyNow();
    };
    static Stopwatch sinceTheQuit;
    // Younger than the file worker's own guard of this thread, so gone at the quit before that acts.
    sxlib::IoHandle::instance();
    struct QuitSignal {
        ~QuitSignal() { quitting = true; }
    };
    thread_local const QuitSignal quitSignal;
    pausesWaitForTheQuit = true;
    for (int i = 0; i < saves; ++i)
        LocalData::instance()->save();
    std::exit(0);
}

TEST_F(SaveLock, QuittingWaitsForAHeldLockOnceAtMostWhateverTheCountOfSavesLeft)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitWhileTheLockIsHeld(game.writableFolder(), 5), testing::ExitedWithCode(0),
                testing::ResultOf(test::quitTime, testing::AllOf(testing::Ge(plib::io::LOCK_PATIENCE_MS),
                                                                 testing::Le(plib::io::LOCK_PATIENCE_MS +
                                                                             LONGEST_PAUSE_MS))));
}

} // namespace
