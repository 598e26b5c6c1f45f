#pragma once

#include <functional>
#include <mutex>

namespace plib {

/// Runs a copy of `work` on a new, detached thread.
void run(const std::function<void()>& work);

/// Holds a mutex for one scope: `if (const auto lock = waithandle::create(&mutex)) { ... }`.
class waithandle {
public:
    waithandle() = default;

    /// Waits for the mutex and locks it.
    static waithandle create(std::mutex* mutex) { return waithandle(*mutex); }

    explicit operator bool() const { return heldMutex.owns_lock(); }

private:
    explicit waithandle(std::mutex& mutex) : heldMutex(mutex) {}

    std::unique_lock<std::mutex> heldMutex;
};

} // namespace plib
