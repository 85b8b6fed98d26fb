#pragma once

#include "server/QuitSignal.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace corvantis {

// The page calls every 4 s; these leave room for a tab that is slow to start
// or briefly suspended by the browser.
inline constexpr std::chrono::seconds watchPeriod{2};
inline constexpr std::int64_t neverReachedSeconds = 180;
inline constexpr std::int64_t idleSeconds = 300;

// Wall and monotonic time, and a wait that a quit request cuts short; tests
// put a clock here that runs minutes in microseconds.
class LifetimeClock {
public:
    virtual ~LifetimeClock() = default;
    virtual std::chrono::steady_clock::time_point now() = 0;
    virtual std::int64_t unixSeconds() = 0;
    // True if `quit` was raised by the deadline.
    virtual bool waitUntil(const QuitSignal& quit, std::chrono::steady_clock::time_point deadline) = 0;
};

class SystemClock final : public LifetimeClock {
public:
    std::chrono::steady_clock::time_point now() override;
    std::int64_t unixSeconds() override;
    bool waitUntil(const QuitSignal& quit, std::chrono::steady_clock::time_point deadline) override;
};

std::int64_t unixNow();

// Stamps `lastSeen` with the current second. Every admitted request calls
// this from whichever thread serves it; writing only when the second has
// changed keeps those threads from fighting over one cache line.
inline void markSeen(std::atomic<std::int64_t>& lastSeen) {
    auto now = unixNow();
    if (lastSeen.load(std::memory_order_relaxed) != now) lastSeen.store(now);
}

enum class EndReason { quit, neverReached, idle };

// Blocks until the launcher should end: on quit, when no page ever called
// within the first three minutes, or five minutes after the last call.
EndReason waitForBrowser(const QuitSignal& quit, const std::atomic<std::int64_t>& lastSeen, LifetimeClock& clock);

}  // namespace corvantis
