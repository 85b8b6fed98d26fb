#include "server/FailureLog.hpp"

#include <cstdio>

namespace corvantis {
namespace {

void toStandardError(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace

FailureLog::FailureLog(Sink sink, Clock clock, FailureLimits limits)
    : sink_(sink ? std::move(sink) : Sink(toStandardError)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })),
      limits_(limits) {}

FailureLog::~FailureLog() {
    std::lock_guard lock(mutex_);
    flushHeld();
}

void FailureLog::flushHeld() {
    if (held_ == 0) return;
    sink_("corvantis: " + std::to_string(held_) + " more failures not shown");
    held_ = 0;
}

void FailureLog::report(std::string_view operation, std::string_view what) {
    std::lock_guard lock(mutex_);
    auto now = clock_();
    if (shown_ == 0 || now - windowStart_ >= limits_.window) {
        flushHeld();
        windowStart_ = now;
        shown_ = 0;
    }
    if (shown_ >= limits_.burst) {
        ++held_;
        return;
    }
    ++shown_;
    std::string line = "corvantis: ";
    line.append(operation).append(": ").append(what);
    sink_(line);
}

}  // namespace corvantis
