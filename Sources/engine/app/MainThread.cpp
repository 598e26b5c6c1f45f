#include "engine/app/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Made before any function's statics and so destroyed after them: a worker thread that one of those
// waits for at exit may still hand functions over.
constinit std::mutex mutex;
constinit std::vector<std::function<void()>> waiting;

std::vector<std::function<void()>> takeWaiting()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(waiting, {});
}

} // namespace

void runOnMainThread(std::function<void()> function)
{
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(function));
}

void runMainThreadFunctions()
{
    for (const auto& function : takeWaiting())
        function();
}

void dropMainThreadFunctions()
{
    takeWaiting();
}

} // namespace engine
