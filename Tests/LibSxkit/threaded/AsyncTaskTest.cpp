/*
 * Checks how a scene delivers the result of work done on another thread. The work waits at a gate
 * that finishWork or the test opens, so each test decides whether frames pass before or after it
 * is done. The result is a heap string that goes from the work to the delivery and then to the
 * release function, which deletes it and sets `released`.
 */
#include "LibSxkit/Stage.h"

#include "LibSxkit/AsyncTask.h"

#include <future>
#include <thread>

using sxlib::AsyncTask;
using test::Events;

namespace {

class AsyncTaskTest : public test::Stage {
protected:
    /// A task whose work waits for `finishWork`.
    DependentTask makeTask(engine::Node* node)
    {
        DependentTask task(node, 0, {}, note("finish"));
        // The future can be taken only once, so a test makes a single task. It is shared because
        // the function that holds it has to be copyable.
        task.asyncTask = AsyncTask::create(
            [gate = mayFinish.get_future().share()] {
                gate.wait();
                return new std::string("result");
            },
            [this](void* result) { events.push_back(*static_cast<std::string*>(result)); },
            [released = released](void* result) {
                // The lambda owns a share of the promise, since the release may come after the
                // fixture is gone.
                delete static_cast<std::string*>(result);
                released->set_value();
            });
        return task;
    }

    void finishWork(const AsyncTask& task)
    {
        mayFinish.set_value();
        // Once this state is seen, the next frame can deliver; without the wait the result would
        // depend on thread timing.
        while (task.getCurrentState() != AsyncTask::State::Finished)
            std::this_thread::yield();
    }

    std::promise<void> mayFinish;
    std::shared_ptr<std::promise<void>> released = std::make_shared<std::promise<void>>();
};

TEST_F(AsyncTaskTest, TheResultIsDeliveredOnceWhenTheWorkIsDone)
{
    DependentTask task = makeTask(scene);
    scene->runDependentTask(task);
    // The refused second start adds no task, so the count stays at 1.
    EXPECT_ERROR(scene->runDependentTask(task), "AsyncTask::start() AsyncTask is not init state.");
    EXPECT_EQ(scene->getTaskCount(), 1);
    game.step(3);
    EXPECT_EQ(takeEvents(), Events{});

    finishWork(*task.asyncTask);
    game.step(3);
    // The delivery stands in for the finish callback, which never reports.
    EXPECT_EQ(takeEvents(), Events{"result"});
    // The test gives up its own handle first, so that it cannot delay the release it waits for.
    task = {};
    released->get_future().wait();
}

TEST_F(AsyncTaskTest, ADelayPostponesTheDeliveryButNotTheWork)
{
    DependentTask task = makeTask(scene);
    task.delay = 100;
    scene->runDependentTask(task);
    finishWork(*task.asyncTask);
    task = {};

    // The work is already done here, so only the delay of 100 ms holds the result back.
    game.stepBy(99);
    EXPECT_EQ(takeEvents(), Events{});
    game.stepBy(1);
    EXPECT_EQ(takeEvents(), Events{"result"});
    released->get_future().wait();
}

TEST_F(AsyncTaskTest, WorkThatOutlivesItsSceneIsReleasedUndelivered)
{
    scene->runDependentTask(makeTask(scene));
    // The scene is replaced while the work still waits at the gate, so there is nobody left to
    // deliver to.
    game.show(test::BareScene::create());
    mayFinish.set_value();
    released->get_future().wait();
    game.step();
    EXPECT_EQ(takeEvents(), Events{});
}

TEST(AsyncTaskDeathTest, DroppingATaskThatNeverRanEndsTheProcess)
{
    // This style runs the test in a freshly started process, which has no threads left over from
    // other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(AsyncTask::create({}, {}, {}), "task is released even it is not finished!");
}

} // namespace
