/*
 * Checks that dispatch turns whatever a handler throws into a 500 answer with a fixed body and one
 * line in the failure log, while ordinary answers and unknown paths log nothing. One router takes
 * the whole table in order, wire turns each reply into text for comparison, and the collected
 * lines are compared once at the end, so their order counts as well.
 */
#include "server/Router.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corvantis {
namespace {

// The bytes a reply would put on the wire.
std::string wire(Reply reply) {
    std::string bytes;
    beast::error_code ec;
    while (!reply.is_done()) {
        auto buffers = reply.prepare(ec);
        if (ec) break;
        std::size_t n = 0;
        for (const auto& buffer : buffers) {
            bytes.append(static_cast<const char*>(buffer.data()), buffer.size());
            n += buffer.size();
        }
        // Marks these bytes as sent; without it prepare would offer the same buffers again and the
        // loop would not end.
        reply.consume(n);
    }
    return bytes;
}

// Keeps the later answer's means, as a connection would.
struct HeldLater final : ReplyLater {
    int asked = 0;
    Respond respond() override {
        ++asked;
        return [](Reply) {};
    }
};

TEST(Router, AHandlerThatThrowsIsAnswered500AndReported) {
    std::atomic<std::int64_t> lastSeen{0};
    std::vector<std::string> lines;
    FailureLog log([&](std::string_view line) { lines.emplace_back(line); });
    Router router(HostGuard(47615), lastSeen, log);
    router.exact("/throws", [](Request&, ReplyLater&) -> std::optional<Reply> { throw std::runtime_error("boom"); });
    router.exact("/throws-later", [](Request&, ReplyLater& later) -> std::optional<Reply> {
        // Taking the means to answer later must not change the outcome: dispatch still has to
        // return the 500 itself.
        auto respond = later.respond();
        throw std::logic_error("after taking the means to answer");
    });
    // An int is no std::exception and has no what(), hence "unknown exception" in the expected
    // lines.
    router.exact("/throws-anything", [](Request&, ReplyLater&) -> std::optional<Reply> { throw 7; });
    router.exact("/fine", [](Request& request, ReplyLater&) -> std::optional<Reply> {
        return emptyReply(request, http::status::no_content);
    });

    struct Case {
        const char* target;
        const char* startsWith;
    };
    // The absolute-form target has to reach /fine, so scheme, host and query must not count in the
    // exact match.
    const Case cases[] = {
        {"/throws", "HTTP/1.1 500 Internal Server Error\r\n"},
        {"/throws-later", "HTTP/1.1 500 Internal Server Error\r\n"},
        {"/throws-anything", "HTTP/1.1 500 Internal Server Error\r\n"},
        {"/fine", "HTTP/1.1 204 No Content\r\n"},
        {"http://localhost:47615/fine?x=1", "HTTP/1.1 204 No Content\r\n"},
        {"/nothing", "HTTP/1.1 404 Not Found\r\n"},
    };
    for (const auto& c : cases) {
        Request request(http::verb::get, c.target, 11);
        HeldLater later;
        auto reply = router.dispatch(request, later);
        ASSERT_TRUE(reply) << c.target;
        auto bytes = wire(std::move(*reply));
        EXPECT_TRUE(bytes.starts_with(c.startsWith)) << c.target << ": " << bytes;
        if (std::string(c.startsWith).find("500") != std::string::npos) {
            EXPECT_TRUE(bytes.ends_with("\r\n\r\ninternal error\n")) << c.target;
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"corvantis: handler: boom",
                                               "corvantis: handler: after taking the means to answer",
                                               "corvantis: handler: unknown exception"}));
}

}  // namespace
}  // namespace corvantis
