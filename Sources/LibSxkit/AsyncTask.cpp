/*
 * Runs a job on another thread and publishes its result through an atomic state that goes from
 * Initial through Running to Finished. The thread shares ownership of the task, so the task
 * outlives its work even if everyone else lets go of it.
 */
#include "LibSxkit/AsyncTask.h"

#include "plib/Error.h"
#include "plib/Thread.h"

namespace sxlib {

std::shared_ptr<AsyncTask> AsyncTask::create(Work work, ResultHandler onComplete, ResultHandler onRelease)
{
    return std::shared_ptr<AsyncTask>(
        new AsyncTask(std::move(work), std::move(onComplete), std::move(onRelease)));
}

AsyncTask::AsyncTask(Work work, ResultHandler onComplete, ResultHandler onRelease)
    : work(std::move(work)), onComplete(std::move(onComplete)), onRelease(std::move(onRelease))
{
}

AsyncTask::~AsyncTask()
{
    if (getCurrentState() != State::Finished) {
        plib::error::print("AsyncTask::~AsyncTask() task is released even it is not finished!");
        std::terminate();
    }
    if (onRelease)
        onRelease(result);
}

void AsyncTask::start(const std::shared_ptr<AsyncTask>& task)
{
    if (task->getCurrentState() != State::Initial)
        throw plib::error("AsyncTask::start() AsyncTask is not init state.");
    task->state = State::Running;
    plib::run([task] {
        task->result = task->work();
        // The result must be written first: this release pairs with the acquire in
        // `getCurrentState()`, so whoever sees Finished also sees the result.
        task->state.store(State::Finished, std::memory_order_release);
    });
}

} // namespace sxlib
