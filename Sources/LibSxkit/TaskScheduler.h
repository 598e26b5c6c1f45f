#pragma once

#include "LibSxkit/DependentTask.h"
#include "LibSxkit/TaskCounter.h"

#include <map>
#include <memory>
#include <vector>

/// Runs the dependent tasks of one scene on the game clock. An update first finishes the tasks that are
/// over and then reports progress to the rest. Callbacks may start tasks: one started by a finish gets
/// its first progress in the same update, one started by a progress callback in the next.
class TaskScheduler {
public:
    void run(DependentTask task);
    void update();
    /// Drops every task without a callback, and every task that is run from now on.
    void close();

    int size() const { return static_cast<int>(tasks.size()); }
    /// Whether a task has an end to come to: one that does not repeat.
    bool hasTaskThatEnds() const;

private:
    struct Entry {
        /// Let go last, after whatever the task's callbacks hold.
        engine::Ref<engine::Node> heldNode;
        DependentTask task;
    };

    /// Visits the tasks that exist when it is called, oldest first.
    void forEachTask(const std::function<void(int id, DependentTask&)>& visit);
    /// Calls what ends a task or its period, if that is due; true if the task is over.
    bool finishIfDue(DependentTask& task, long long now) const;
    void reportProgress(const DependentTask& task, long long now) const;
    void drop(int id);

    int lastTaskId = -1;
    bool closed = false;
    TaskCounter taskCounter;
    /// Shared, so that a task outlives a callback of its own that closes the scheduler.
    std::map<int, std::shared_ptr<Entry>> tasks;
};
