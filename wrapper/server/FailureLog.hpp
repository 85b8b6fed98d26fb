#pragma once

#include <boost/system/error_code.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace corvantis {

struct FailureLimits {
    unsigned burst = 20;
    std::chrono::seconds window{10};
};

// One line per failed read, write or accept, naming the operation, on
// standard error unless told otherwise. A flood of broken connections must
// not turn into a flood of lines: at most `burst` lines go out in a
// `window`, and what was held back is counted in one line when the next
// window opens. Safe to call from any thread.
class FailureLog {
public:
    using Sink = std::function<void(std::string_view line)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit FailureLog(Sink sink = {}, Clock clock = {}, FailureLimits limits = {});
    ~FailureLog();
    FailureLog(const FailureLog&) = delete;
    FailureLog& operator=(const FailureLog&) = delete;

    void report(std::string_view operation, std::string_view what);
    void report(boost::system::error_code ec, std::string_view operation) { report(operation, ec.message()); }

private:
    void flushHeld();

    Sink sink_;
    Clock clock_;
    FailureLimits limits_;
    std::mutex mutex_;
    std::chrono::steady_clock::time_point windowStart_{};
    unsigned shown_ = 0;
    std::size_t held_ = 0;
};

}  // namespace corvantis
