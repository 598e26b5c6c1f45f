#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace sxlib {

/// A job that runs on a thread of its own, and whose result a `DependentTask` delivers on the main
/// thread. Once created it must be started: destroying an unfinished one ends the process.
class AsyncTask {
public:
    enum class State { Initial = 0, Running = 1, Finished = 2 };
    using Work = std::function<void*()>;
    using ResultHandler = std::function<void(void* result)>;

    /// `onRelease`, which may be empty, gets the result when the task is destroyed, delivered or not.
    /// That can be on the task's own thread.
    static std::shared_ptr<AsyncTask> create(Work work, ResultHandler onComplete, ResultHandler onRelease);
    /// Throws if the task has been started before.
    static void start(const std::shared_ptr<AsyncTask>& task);

    ~AsyncTask();

    State getCurrentState() const { return state.load(std::memory_order_acquire); }
    /// Hands the result of a finished task to `onComplete`.
    void invoke() const { onComplete(result); }

private:
    AsyncTask(Work work, ResultHandler onComplete, ResultHandler onRelease);

    std::atomic<State> state = State::Initial;
    void* result = nullptr;
    Work work;
    ResultHandler onComplete;
    ResultHandler onRelease;
};

} // namespace sxlib
