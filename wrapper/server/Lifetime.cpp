#include "server/Lifetime.hpp"

namespace corvantis {

std::int64_t unixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::chrono::steady_clock::time_point SystemClock::now() { return std::chrono::steady_clock::now(); }

std::int64_t SystemClock::unixSeconds() { return unixNow(); }

bool SystemClock::waitUntil(const QuitSignal& quit, std::chrono::steady_clock::time_point deadline) {
    return quit.waitUntil(deadline);
}

EndReason waitForBrowser(const QuitSignal& quit, const std::atomic<std::int64_t>& lastSeen, LifetimeClock& clock) {
    const auto start = clock.now();
    // Ticks are counted from the start, not from the end of the last check,
    // so a slow check never shifts the schedule.
    auto nextTick = start + watchPeriod;
    while (true) {
        if (clock.waitUntil(quit, nextTick)) return EndReason::quit;
        nextTick += watchPeriod;
        const auto seen = lastSeen.load();
        if (seen == 0) {
            auto waited = std::chrono::duration_cast<std::chrono::seconds>(clock.now() - start).count();
            if (waited > neverReachedSeconds) return EndReason::neverReached;
        } else if (clock.unixSeconds() - seen > idleSeconds) {
            return EndReason::idle;
        }
    }
}

}  // namespace corvantis
