#pragma once

#include "plib/Stopwatch.h"

#include <functional>

namespace plib {

/// A function that is called with the milliseconds for which it has been enabled: an idle animation
/// that goes on where it stopped. It starts disabled.
class RepeatTask {
public:
    explicit RepeatTask(std::function<void(long long)> task);

    bool isEnabled() const { return !enabledWatch.isStopped(); }
    void setEnabled(bool on);
    /// Calls the function once. Throws `plib::error` while disabled.
    void invoke();

private:
    Stopwatch enabledWatch;
    std::function<void(long long)> task;
};

} // namespace plib
