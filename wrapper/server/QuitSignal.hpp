#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace corvantis {

// Raised at most once, by whichever quit request comes first; later raises
// return at once and change nothing.
class QuitSignal {
public:
    void raise() noexcept;
    bool raised() const;

    // True if the signal was raised by the deadline.
    bool waitUntil(std::chrono::steady_clock::time_point deadline) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool raised_ = false;
};

}  // namespace corvantis
