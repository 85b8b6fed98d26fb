/*
 * Latches a quit flag under a mutex and wakes the threads waiting for it.
 */
#include "server/QuitSignal.hpp"

namespace corvantis {

void QuitSignal::raise() noexcept {
    {
        std::lock_guard lock(mutex_);
        if (raised_) return;
        raised_ = true;
    }
    changed_.notify_all();
}

bool QuitSignal::raised() const {
    std::lock_guard lock(mutex_);
    return raised_;
}

bool QuitSignal::waitUntil(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(mutex_);
    // The predicate catches a raise made before the wait and ignores spurious wake-ups.
    return changed_.wait_until(lock, deadline, [this] { return raised_; });
}

}  // namespace corvantis
