#pragma once

#include <functional>

namespace engine {

/// Has `function` called once on the main thread, after the steps of a coming frame; functions run in
/// the order in which they were handed over. May be called from any thread.
void runOnMainThread(std::function<void()> function);

/// For the frame loop: calls what has been handed over so far.
void runMainThreadFunctions();
/// For the engine's shutdown: forgets it instead.
void dropMainThreadFunctions();

} // namespace engine
