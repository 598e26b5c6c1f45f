#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace sxlib {
class AsyncTask;
}

/// A timed job that depends on a node: it keeps the node alive, and ends without a callback once
/// nothing but tasks holds the node. Times are milliseconds of game time. `BaseScene` runs it.
struct DependentTask {
    using Update = std::function<void(engine::Node*, float progress)>;
    using Finish = std::function<void(engine::Node*)>;

    DependentTask() = default;
    DependentTask(engine::Node* node, long long duration, Update onUpdate, Finish onFinish = {})
        : node(node), duration(duration), onUpdate(std::move(onUpdate)), onFinish(std::move(onFinish))
    {
    }
    DependentTask(engine::Node* node, long long duration, Finish onFinish)
        : DependentTask(node, duration, Update(), std::move(onFinish))
    {
    }

    engine::Node* node = nullptr;
    /// Whether each finish begins a new period.
    bool repeat = false;
    long long delay = 0;
    /// When the current period begins; the scheduler sets it.
    long long start = 0;
    long long duration = 0;
    /// If set, it is started at once, and the task ends by delivering its result instead of finishing.
    std::shared_ptr<sxlib::AsyncTask> asyncTask;
    /// Called on every frame from the start to the end. The last progress may be below 1.
    Update onUpdate;
    /// Called on the first frame after the end.
    Finish onFinish;
};
