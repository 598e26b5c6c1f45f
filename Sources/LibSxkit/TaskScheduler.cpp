/*
 * Keeps tasks by rising id and passes over them twice in an update: once to finish those that are
 * due, and, after the finished and abandoned ones are dropped, once to report progress. Callbacks
 * may run tasks or close the scheduler in the middle of a pass, and forEachTask() and drop() are
 * built to bear that.
 */
#include "LibSxkit/TaskScheduler.h"

#include "LibSxkit/AsyncTask.h"
#include "LibSxkit/GameClock.h"
#include "plib/Error.h"

#include <algorithm>

using sxlib::AsyncTask;
using sxlib::GameClock;

void TaskScheduler::run(DependentTask task)
{
    if (!task.node)
        throw plib::error("BaseScene::runDependentTask() node is null!");
    task.start = GameClock::getGameTime() + task.delay;
    if (task.asyncTask)
        AsyncTask::start(task.asyncTask);
    // The asynchronous task has been started even so, but nothing here will invoke it.
    if (closed)
        return;

    engine::Node* node = task.node;
    tasks.emplace(++lastTaskId, std::make_shared<Entry>(Entry{node, std::move(task)}));
    taskCounter.increase(node);
}

void TaskScheduler::update()
{
    if (tasks.empty())
        return;
    taskCounter.removeDanglingNodes();
    const long long now = GameClock::getGameTime();

    // Nodes are let go only after all the finishes, which may still use each other's.
    std::vector<int> over;
    forEachTask([&](int id, DependentTask& task) {
        // A count of 0 means that only tasks still held the node, so its tasks go without a
        // finish.
        if (taskCounter.get(task.node) == 0 || finishIfDue(task, now))
            over.push_back(id);
    });
    for (const int id : over)
        drop(id);

    forEachTask([&](int, const DependentTask& task) { reportProgress(task, now); });
}

bool TaskScheduler::hasTaskThatEnds() const
{
    return std::ranges::any_of(tasks, [](const auto& entry) { return !entry.second->task.repeat; });
}

void TaskScheduler::close()
{
    closed = true;
    taskCounter = {};
    // Taken out first, because a task may hold the last reference to the owner of this scheduler.
    const auto dropped = std::exchange(tasks, {});
}

void TaskScheduler::forEachTask(const std::function<void(int, DependentTask&)>& visit)
{
    const int newestId = lastTaskId;
    for (auto next = tasks.begin(); next != tasks.end() && next->first <= newestId;) {
        // The copy keeps the entry alive during the visit, and the search by id afterwards works
        // even if the visit has emptied the map.
        const auto [id, entry] = *next;
        visit(id, entry->task);
        next = tasks.upper_bound(id);
    }
}

bool TaskScheduler::finishIfDue(DependentTask& task, long long now) const
{
    if (task.asyncTask) {
        if (now < task.start || task.asyncTask->getCurrentState() != AsyncTask::State::Finished)
            return false;
        task.asyncTask->invoke();
        return true;
    }

    if (now <= task.start + task.duration)
        return false;
    if (task.onFinish)
        task.onFinish(task.node);
    // Steps from the planned end and not from now, so that periods do not drift: a repeating task
    // with start 1000 and duration 500, finished at 1516, starts again at 1500.
    task.start += task.duration;
    return !task.repeat;
}

void TaskScheduler::reportProgress(const DependentTask& task, long long now) const
{
    // A node that an earlier callback of this update has removed may have lost its parent and siblings.
    if (!task.onUpdate || now < task.start || taskCounter.isDangling(task.node))
        return;
    const auto elapsed = static_cast<float>(now - task.start);
    task.onUpdate(task.node, task.duration > 0 ? elapsed / static_cast<float>(task.duration) : 1.0f);
}

void TaskScheduler::drop(int id)
{
    // The id may be gone after a close(), and the count after removeDanglingNodes(), so neither is
    // an error.
    if (const auto dropped = tasks.extract(id))
        taskCounter.tryDecrease(dropped.mapped()->task.node);
}
