/*
 * Exercises the worker thread that reads and writes files and runs other jobs, now or after a
 * delay. The fixture gives each test its own resource folder and engine, while the worker is one
 * instance for the whole process. Tests hold the worker with a gate, queue jobs, open the gate and
 * call waitUntilIdle before they look at what was recorded; that order is what lets plain vectors
 * be shared with the worker. A replaced C library function shows how long the timer sleeps, and
 * two death tests check what becomes of waiting jobs at exit.
 */
#include "LibSxkit/IoHandle.h"

#include "LibSxkit/LibSxkit.h"
#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <ctime>
#include <future>
#include <numeric>

using namespace std::string_literals;
using sxlib::IoHandle;
using testing::ElementsAre;
using Buffer = plib::shared_buf<char>;

namespace {

/// Set by a test that would know how long the next timed wait asks to wait, in milliseconds.
std::atomic<std::promise<long long>*> nextWaitAsked = nullptr;

// Rounds to the nearest millisecond, because a little time has passed since the wait was worked
// out: 4999.99 ms counts as 5000. The nanosecond parts may differ by a negative amount, which the
// seconds make up for.
long long millisecondsUntil(clockid_t clock, const timespec& moment)
{
    constexpr long long NANOSECONDS_PER_MILLISECOND = 1'000'000;
    timespec now{};
    clock_gettime(clock, &now);
    const long long nanoseconds =
        (moment.tv_sec - now.tv_sec) * 1'000'000'000 + (moment.tv_nsec - now.tv_nsec);
    return (nanoseconds + NANOSECONDS_PER_MILLISECOND / 2) / NANOSECONDS_PER_MILLISECOND;
}

} // namespace

/// Stands in for the C library's, under the timed waits of `std::condition_variable`, and tells a test
/// that would know how long the next wait asks to wait.
extern "C" int pthread_cond_clockwait(pthread_cond_t* condition, pthread_mutex_t* mutex, clockid_t clock,
                                      const timespec* until)
{
    using Wait = int (*)(pthread_cond_t*, pthread_mutex_t*, clockid_t, const timespec*);
    // Looks up the next definition after this one, the C library's own. A plain call by name would
    // come back here forever.
    static const auto realWait = reinterpret_cast<Wait>(dlsym(RTLD_NEXT, "pthread_cond_clockwait"));
    // Taking the pointer and clearing it in one step lets just one wait answer, even if several
    // threads get here together. A second set_value on the same promise would throw.
    if (std::promise<long long>* const told = nextWaitAsked.exchange(nullptr))
        told->set_value(millisecondsUntil(clock, *until));
    return realWait(condition, mutex, clock, until);
}

namespace {

Buffer bufferOf(const std::string& text)
{
    return plib::make_charbuf(text.data(), static_cast<unsigned>(text.size()));
}

// A null buffer and an empty one both read as "".
std::string bytesOf(const Buffer& buffer)
{
    return buffer ? std::string(buffer.get(), buffer.size()) : "";
}

class IoHandleTest : public testing::Test {
protected:
    // A test that stops early may leave a pointer to its own local promise, which a later wait
    // would then write to.
    ~IoHandleTest() override { nextWaitAsked = nullptr; }

    /// Keeps the worker busy until the result is set.
    std::promise<void> holdWorker()
    {
        // The job shares the future because jobs are copyable functions. Everything queued until
        // the gate opens stays waiting in order behind it.
        std::promise<void> gate;
        io.process([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }

    IoHandle::ReadCallback keep()
    {
        return [this](const Buffer& buffer) { received.push_back(bytesOf(buffer)); };
    }

    test::LogCapture log;
    test::TempFolder resources;
    test::EngineHarness game{{.resourceRoot = resources.path()}};
    IoHandle& io = IoHandle::instance();
    std::vector<std::string> received;
};

TEST_F(IoHandleTest, AResourceComesFromTheFirstFolderThatHasItWithANulBehindIt)
{
    test::writeFile(resources.file("maps/a.xml"), "map");
    test::writeFile(resources.file("texts/a.xml"), "shadowed");
    test::writeFile(resources.file("texts/b.xml"), "bin\0ary"s);
    test::writeFile(resources.file("texts/empty.xml"), "");
    // The order of the folders is the order of the search, so a.xml comes from "maps" although
    // "texts" has one too.
    io.setResourcePath({"maps", "texts"});
    EXPECT_THAT(engine::files().getSearchPaths(), ElementsAre("maps", "texts", "not_used_stub_path"));

    // The comparison as a C string relies on a NUL behind the content. It is not part of the size,
    // as the exact bytes of b.xml show further down.
    EXPECT_STREQ(io.loadResourceFile("a.xml").get(), "map");
    EXPECT_STREQ(io.loadResourceFile("empty.xml").get(), "");
    EXPECT_THAT([&] { io.loadResourceFile("none.xml"); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("none.xml")));

    io.loadResourceFile("b.xml", keep());
    io.waitUntilIdle();
    EXPECT_THAT(received, ElementsAre("bin\0ary"s));
}

TEST_F(IoHandleTest, ReadsAndWritesHappenInOrderOnTheJobsOwnCopies)
{
    auto gate = holdWorker();
    for (const std::string& text : {"a long first save"s, "cut\0off"s, ""s}) {
        // The name and the text are gone before the gate opens, so a job that kept only pointers
        // would read freed memory. A short name might be stored inside the string object and hide
        // that.
        const std::string name = "a file name too long to be stored in place";
        io.readTextFile(name.c_str(), keep());
        io.writeTextFile(name.c_str(), bufferOf(text));
        io.readTextFile(name.c_str(), keep());
    }
    gate.set_value();
    io.waitUntilIdle();

    // A write stops at the first NUL, and a text read back counts its closing NUL in the size. So
    // "cut\0off" comes back as "cut\0", and the empty save as a single NUL, unlike the "" of the
    // file that did not exist yet.
    EXPECT_THAT(received,
                ElementsAre("", "a long first save\0"s, "a long first save\0"s, "cut\0"s, "cut\0"s, "\0"s));
    // The two empty lines are the first read, before any save, and the last, after the empty one.
    EXPECT_THAT(log.lines(), testing::Contains("File::readTextFile() callback: \n").Times(2));
}

TEST_F(IoHandleTest, AWriteTellsWhetherItWorkedAndItsFileCanBeFoundAndRemoved)
{
    std::vector<bool> written;
    // The folder of the second name does not exist, so that write has to report false.
    for (const char* name : {"save.xml", "no folder/save.xml"})
        io.writeTextFile(name, bufferOf("text"), [&](bool result) { written.push_back(result); });
    io.waitUntilIdle();
    EXPECT_THAT(written, ElementsAre(true, false));
    EXPECT_EQ(test::readFile(game.writableFolder() + "save.xml"), "text");

    EXPECT_TRUE(io.checkFileExists("save.xml"));
    EXPECT_TRUE(io.removeFile("save.xml"));
    EXPECT_FALSE(io.checkFileExists("save.xml"));
    EXPECT_FALSE(io.removeFile("save.xml"));
}

TEST_F(IoHandleTest, JobsShareOneWorkerMayQueueMoreAndReachTheMainThreadInALaterFrame)
{
    std::vector<std::pair<char, std::thread::id>> ran;
    const auto record = [&](char job) { ran.emplace_back(job, std::this_thread::get_id()); };
    auto gate = holdWorker();
    io.process([&] {
        record('a');
        // Job c is queued while b is already waiting, so it runs after b. waitUntilIdle covers it
        // as well, although it was added by another job.
        io.process([&] { record('c'); });
        sxlib::scheduleFunc([&] { record('d'); });
    });
    io.process([&] { record('b'); });
    gate.set_value();
    io.waitUntilIdle();
    // Job d needs frames, because scheduleFunc hands it to the main thread.
    game.step(2);

    const auto worker = ran.at(0).second;
    const auto main = std::this_thread::get_id();
    EXPECT_NE(worker, main);
    EXPECT_THAT(ran, ElementsAre(std::pair('a', worker), std::pair('b', worker), std::pair('c', worker),
                                 std::pair('d', main)));
}

TEST_F(IoHandleTest, NoJobIsLostWhileWorkersComeAndGo)
{
    std::vector<int> expected(900);
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<int> ran;
    // Atomic because the test reads it while jobs run. The vector needs no lock: jobs never
    // overlap, and the test reads it only after the wait.
    std::atomic<int> latest = -1;
    for (const int job : expected) {
        io.process([&, job] {
            ran.push_back(job);
            latest = job;
        });
        // The next job then arrives just as the worker finds the queue empty.
        while (job % 3 != 0 && latest != job)
            std::this_thread::yield();
    }
    io.waitUntilIdle();
    EXPECT_EQ(ran, expected);
}

TEST_F(IoHandleTest, AJobForLaterRunsOnTheWorkerWhenItIsDueWithNothingElseGoingOn)
{
    constexpr long long DELAY_MS = 5000;
    std::promise<std::thread::id> ran;
    auto done = ran.get_future();
    std::promise<long long> waitAsked;
    auto firstWait = waitAsked.get_future();
    // Set before the job is queued, or the timer's first wait could slip by unseen.
    nextWaitAsked = &waitAsked;
    ASSERT_TRUE(io.processLater(DELAY_MS, [&] { ran.set_value(std::this_thread::get_id()); }));
    // The timer sleeps until the job is due: a wait of 0 would spin a core, and one in the wrong unit
    // would make 5 s into 83 min.
    ASSERT_EQ(firstWait.wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << "the timer never waits";
    // The lower bound leaves room for a timer thread that starts late.
    EXPECT_THAT(firstWait.get(), testing::AllOf(testing::Gt(DELAY_MS / 2), testing::Le(DELAY_MS)));
    io.waitUntilIdle();
    test::advanceClock(DELAY_MS - 1);
    // Gives a job that was handed over too early the time to run, so that the check below would
    // catch it.
    io.waitUntilIdle();
    EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    // No frame and no wait for the worker: the timer sees the time by itself.
    test::advanceClock(1);
    // The limit of 10 s is real time, long enough even for a timer that sleeps through its full 5
    // s. The assertion also keeps get() from blocking for good.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(done.get(), std::this_thread::get_id());
}

/// Exits with many jobs waiting, which use a static object that is younger than the file worker.
[[noreturn]] void exitWithJobsWaiting(int jobs)
{
    struct Tally {
        ~Tally() { std::fprintf(stderr, "%d jobs came before the end", count); }
        int count = 0;
    };
    // Log lines would go in front of the message and spoil the match from its start.
    engine::setLogSink([](const std::string&) {});
    IoHandle& io = IoHandle::instance();
    // Created after the worker and so destroyed before it. The worker must have finished its jobs
    // by then, not in its own destructor.
    static Tally tally;

    std::promise<void> gate;
    io.process([opened = gate.get_future().share()] { opened.wait(); });
    for (int i = 0; i < jobs; ++i)
        io.process([] { IoHandle::instance().process([] { ++tally.count; }); });
    gate.set_value();
    std::exit(0);
}

TEST(IoHandleDeathTest, WaitingJobsRunAtExitBeforeAnyStaticIsDestroyed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithJobsWaiting(20000), testing::ExitedWithCode(0), "^20000 jobs came before the end");
}

/// Exits with a job for an hour later, which tries to leave one more for later.
[[noreturn]] void exitWithAJobForLater()
{
    struct Outcome {
        ~Outcome() { std::fprintf(stderr, "ran: %d, one more for later: %d", ran, keptOneMore); }
        bool ran = false;
        bool keptOneMore = false;
    };
    constexpr long long HOUR_MS = 3'600'000;
    engine::setLogSink([](const std::string&) {});
    IoHandle& io = IoHandle::instance();
    static Outcome outcome;
    io.processLater(HOUR_MS, [] {
        outcome.ran = true;
        // Had this been accepted, a job could put itself off again and again and keep the process
        // from ending. It is refused with false, and the exit goes on.
        outcome.keptOneMore = IoHandle::instance().processLater(0, [] {});
    });
    std::exit(0);
}

TEST(IoHandleDeathTest, AtExitAJobForLaterRunsAtOnceAndLeavesNothingForLater)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The end of the pattern is fixed as well, so nothing may be printed after the outcome.
    EXPECT_EXIT(exitWithAJobForLater(), testing::ExitedWithCode(0), "^ran: 1, one more for later: 0$");
}

} // namespace
