/*
 * Tests the stopwatch, the repeating task and the mutex handle. The first two read a clock that
 * moves only when a test advances it, so their times are exact; the last uses real threads.
 */
#include "plib/RepeatTask.h"
#include "plib/Stopwatch.h"
#include "plib/Thread.h"
#include "support/TestClock.h"
#include "support/Throws.h"

#include <future>

using namespace plib;

TEST(Stopwatch, LeavesOutStoppedTimeAndRefusesCallsOutOfTurn)
{
    Stopwatch watch;
    test::advanceClock(10);
    EXPECT_EQ(watch.get(), 0);
    EXPECT_ERROR(watch.stop(), "Stopwatch::stop() Not started!");
    EXPECT_ERROR(watch.resume(), "Stopwatch::resume() Not started!");

    watch.start();
    test::advanceClock(100);
    EXPECT_ERROR(watch.resume(), "Stopwatch::resume() Not paused!");

    watch.stop();
    test::advanceClock(5000);
    EXPECT_EQ(watch.get(), 100);
    EXPECT_ERROR(watch.stop(), "Stopwatch::stop() Already stopped!");
    // A stopped watch goes on through resume() and cannot be started again.
    EXPECT_ERROR(watch.start(), "Stopwatch::start() Already started!");

    watch.resume();
    test::advanceClock(20);
    EXPECT_EQ(watch.get(), 120);
}

TEST(RepeatTask, CountsOnlyEnabledTime)
{
    std::vector<long long> times;
    RepeatTask task([&](long long time) { times.push_back(time); });
    EXPECT_ERROR(task.invoke(), "RepeatTas::invoke() task is disabled.");

    // The clock moves 50, but the two disabled rounds do not count: 10, 20, then 30. Enabling
    // twice in a row does not reset the time.
    for (const bool on : {false, true, true, false, true}) {
        task.setEnabled(on);
        test::advanceClock(10);
        if (task.isEnabled())
            task.invoke();
    }
    EXPECT_THAT(times, testing::ElementsAre(10, 20, 30));
}

TEST(Thread, AHandleKeepsOtherThreadsOutForItsScope)
{
    static std::mutex mutex;
    // Asks from another thread, as the owner of a std::mutex must not try to lock it again.
    const auto isFree = [] {
        // Shared, so the promise outlives set_value() even if this function returns first.
        const auto answer = std::make_shared<std::promise<bool>>();
        auto future = answer->get_future();
        run([answer] {
            // The temporary lock is released at the end of this line, before the answer is sent.
            const bool locked = std::unique_lock(mutex, std::try_to_lock).owns_lock();
            answer->set_value(locked);
        });
        return future.get();
    };

    {
        const waithandle lock = waithandle::create(&mutex);
        EXPECT_TRUE(lock);
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
}
