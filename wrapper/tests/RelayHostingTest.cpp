// "/api/host/start" on a real front: the relay starts once, on the first
// free port of its range, and every call reports that one outcome.

#include "platform/Platform.hpp"
#include "support/HttpClient.hpp"
#include "support/RelayHost.hpp"
#include "ws/LanAddresses.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <regex>

namespace corvantis {
namespace {

using testing::HeldPorts;
using testing::RelayHost;
using testing::httpCall;
using testing::httpGet;
using testing::listening;

TEST(RelayHosting, AnswersWhereTheRelayListens) {
    RelayHost host;
    EXPECT_FALSE(listening(host.firstRelayPort())) << "nothing is opened before it is asked for";
    auto answer = httpGet(host.frontPort(), "/api/host/start");
    ASSERT_EQ(answer.status, 200u) << answer.body;
    EXPECT_EQ(answer.header("content-type"), "application/json");
    static const std::regex shape(R"(\{"ips":\[("\d+(\.\d+){3}"(,"\d+(\.\d+){3}")*)?\],"port":\d+\}\n)");
    EXPECT_TRUE(std::regex_match(answer.body, shape)) << answer.body;

    auto parsed = nlohmann::json::parse(answer.body);
    EXPECT_EQ(parsed["port"], host.firstRelayPort());
    EXPECT_TRUE(listening(host.firstRelayPort()));
    // The machine's own addresses, as this machine lists them; the relay is
    // never reached through them here.
    auto listed = platform::interfaceAddresses();
    ASSERT_TRUE(listed);
    EXPECT_EQ(parsed["ips"].get<std::vector<std::string>>(), ws::lanAddresses(*listed));
}

TEST(RelayHosting, ASecondStartReportsTheSamePortAndOpensNothingMore) {
    RelayHost host;
    auto first = httpGet(host.frontPort(), "/api/host/start");
    auto second = httpCall(host.frontPort(), {.method = "POST", .target = "/api/host/start"});
    ASSERT_EQ(first.status, 200u);
    EXPECT_EQ(second.status, 200u);
    EXPECT_EQ(second.body, first.body);
    for (unsigned i = 1; i < 10; ++i)
        EXPECT_FALSE(listening(static_cast<std::uint16_t>(host.firstRelayPort() + i))) << "port +" << i;
}

TEST(RelayHosting, TakesTheFirstFreePortOfItsRange) {
    RelayHost host;
    HeldPorts held(host.firstRelayPort(), 3);
    ASSERT_TRUE(held.all());
    EXPECT_EQ(host.startHosting(), host.firstRelayPort() + 3);
}

TEST(RelayHosting, AllPortsTakenIsTheSameErrorForGood) {
    RelayHost host;
    std::string error;
    {
        HeldPorts held(host.firstRelayPort(), 10);
        ASSERT_TRUE(held.all());
        auto answer = httpGet(host.frontPort(), "/api/host/start");
        EXPECT_EQ(answer.status, 500u);
        EXPECT_EQ(answer.header("content-type"), "text/plain; charset=utf-8");
        auto last = "0.0.0.0:" + std::to_string(host.firstRelayPort() + 9) + ": ";
        EXPECT_TRUE(answer.body.starts_with("cannot listen: bind " + last)) << answer.body;
        EXPECT_TRUE(answer.body.ends_with("\n"));
        error = answer.body;
    }
    // The ports are free again, but the start is not tried twice.
    auto later = httpGet(host.frontPort(), "/api/host/start");
    EXPECT_EQ(later.status, 500u);
    EXPECT_EQ(later.body, error);
    EXPECT_FALSE(listening(host.firstRelayPort()));
}

TEST(RelayHosting, AnotherSitesPageCannotStartIt) {
    RelayHost host;
    auto refused = httpCall(host.frontPort(), {.target = "/api/host/start", .headers = {{"Origin", "http://evil.example"}}});
    EXPECT_EQ(refused.status, 403u);
    EXPECT_FALSE(listening(host.firstRelayPort()));
}

}  // namespace
}  // namespace corvantis
