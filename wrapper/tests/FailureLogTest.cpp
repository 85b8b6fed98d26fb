/*
 * Checks the wording of failure lines and the limit on how many go out. The log writes into a
 * vector and reads a clock that the tests move by hand, so a ten-second window passes at once.
 */
#include "server/FailureLog.hpp"

#include <boost/asio/error.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvantis {
namespace {

using namespace std::chrono_literals;

struct Recorded {
    std::vector<std::string> lines;
    std::chrono::steady_clock::time_point now{};

    // Both callbacks hold this, so the Recorded must stay in place and outlive the log, which may
    // still write a line when it is destroyed.
    FailureLog log(FailureLimits limits) {
        return FailureLog([this](std::string_view line) { lines.emplace_back(line); }, [this] { return now; }, limits);
    }
};

TEST(FailureLog, NamesTheOperationAndWhatFailed) {
    Recorded recorded;
    {
        auto log = recorded.log({});
        log.report(boost::asio::error::connection_reset, "read");
        log.report("save", "cannot write the save: Is a directory");
    }
    ASSERT_EQ(recorded.lines.size(), 2u);
    EXPECT_EQ(recorded.lines[0], "corvantis: read: " + boost::system::error_code(boost::asio::error::connection_reset).message());
    EXPECT_EQ(recorded.lines[1], "corvantis: save: cannot write the save: Is a directory");
}

TEST(FailureLog, AFloodBecomesAFewLinesAndACount) {
    Recorded recorded;
    {
        auto log = recorded.log({.burst = 3, .window = 10s});
        // Three lines go out and 997 are held back; the report at 9 s makes it 998.
        for (int i = 0; i < 1000; ++i) log.report("accept", "Too many open files");
        EXPECT_EQ(recorded.lines.size(), 3u) << "only the burst goes out";

        recorded.now += 9s;
        log.report("accept", "Too many open files");
        EXPECT_EQ(recorded.lines.size(), 3u) << "still the same window";

        // Now the window is 10 s old, so the next report first puts out the count and then its own
        // line.
        recorded.now += 1s;
        log.report("write", "Broken pipe");
        ASSERT_EQ(recorded.lines.size(), 5u);
        EXPECT_EQ(recorded.lines[3], "corvantis: 998 more failures not shown");
        EXPECT_EQ(recorded.lines[4], "corvantis: write: Broken pipe");

        // The write line already used one of the new window's three, so two of these go out and
        // three are held: 5 + 2 lines, and the closing count makes 8.
        for (int i = 0; i < 5; ++i) log.report("read", "timed out");
    }
    // What was held back when the log ends is still counted.
    ASSERT_EQ(recorded.lines.size(), 8u);
    EXPECT_EQ(recorded.lines.back(), "corvantis: 3 more failures not shown");
}

}  // namespace
}  // namespace corvantis
