/*
 * Checks on which tick the watch over the page's calls ends, and for what reason. FakeClock jumps
 * to each deadline waitForBrowser asks for and lets the case set lastSeen on that tick, so runs of
 * several minutes finish at once and end on an exact second. The QuitSignal tests use real threads
 * instead, and the last one the system clock too, because waking a blocked wait needs a wait that
 * really blocks.
 */
#include "server/Lifetime.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace corvantis {
namespace {

using namespace std::chrono;

constexpr std::int64_t unixStart = 1'800'000'000;

// Jumps straight to each deadline; `onTick` plays the page's part.
class FakeClock final : public LifetimeClock {
public:
    std::function<void(std::int64_t elapsed)> onTick;

    steady_clock::time_point now() override { return now_; }
    std::int64_t unixSeconds() override { return unixStart + elapsedSeconds(); }
    bool waitUntil(const QuitSignal& quit, steady_clock::time_point deadline) override {
        if (quit.raised()) return true;
        // Time moves before onTick runs, so a quit raised inside the callback ends the wait on
        // that same tick: at 10 s in the last case, not 12.
        now_ = deadline;
        if (onTick) onTick(elapsedSeconds());
        return quit.raised();
    }
    std::int64_t elapsedSeconds() const { return duration_cast<seconds>(now_ - start_).count(); }

private:
    // Must stay declared before now_, which is initialised from it.
    steady_clock::time_point start_ = steady_clock::time_point(hours(1000));
    steady_clock::time_point now_ = start_;
};

struct LifetimeCase {
    const char* name;
    // Unix time of the page's last call, given the seconds since start; 0: none yet.
    std::function<std::int64_t(std::int64_t elapsed)> lastCall;
    EndReason reason;
    std::int64_t endsAt;
};

// The idle limit works like the 180 s one: a last call at 100 s plus 300 s of silence is 400 s,
// still within it, so the watch ends at 402 s.
const LifetimeCase lifetimeCases[] = {
    // Ticks fall every 2 s; exactly 180 s keeps it for one tick more.
    {"no page ever calls", [](std::int64_t) { return 0; }, EndReason::neverReached, 182},
    {"one call at the start", [](std::int64_t) { return unixStart; }, EndReason::idle, 302},
    {"calls every tick until 100 s",
     [](std::int64_t elapsed) { return unixStart + std::min<std::int64_t>(elapsed, 100); }, EndReason::idle, 402},
    {"first call after 170 s",
     [](std::int64_t elapsed) { return elapsed >= 170 ? unixStart + 170 : 0; }, EndReason::idle, 472},
    {"quit after 10 s", [](std::int64_t) { return unixStart; }, EndReason::quit, 10},
};

void PrintTo(const LifetimeCase& c, std::ostream* out) { *out << c.name; }

class LifetimeCases : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(LifetimeCases, EndsOnTheRightTick) {
    const auto& c = GetParam();
    QuitSignal quit;
    std::atomic<std::int64_t> lastSeen{0};
    FakeClock clock;
    clock.onTick = [&](std::int64_t elapsed) {
        lastSeen = c.lastCall(elapsed);
        if (c.reason == EndReason::quit && elapsed == c.endsAt) quit.raise();
    };
    EXPECT_EQ(waitForBrowser(quit, lastSeen, clock), c.reason) << c.name;
    EXPECT_EQ(clock.elapsedSeconds(), c.endsAt) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Watch, LifetimeCases, ::testing::ValuesIn(lifetimeCases), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores in these names, so "quit after 10 s"
    // becomes quit_after_10_s.
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(QuitSignal, RaisesOnceWhoeverCalls) {
    QuitSignal quit;
    EXPECT_FALSE(quit.waitUntil(steady_clock::now()));
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) callers.emplace_back([&] { quit.raise(); });
    for (auto& caller : callers) caller.join();
    EXPECT_TRUE(quit.raised());
    EXPECT_TRUE(quit.waitUntil(steady_clock::now()));
}

TEST(QuitSignal, WakesAWaitingWatch) {
    QuitSignal quit;
    // A last call made just now keeps the idle and neverReached ends far off, so only the raise
    // can end this watch.
    std::atomic<std::int64_t> lastSeen{unixNow()};
    SystemClock clock;
    std::thread raiser([&] {
        std::this_thread::sleep_for(milliseconds(50));
        quit.raise();
    });
    EXPECT_EQ(waitForBrowser(quit, lastSeen, clock), EndReason::quit);
    raiser.join();
}

}  // namespace
}  // namespace corvantis
