// Which interface addresses the hosting answer offers a friend.

#include "ws/LanAddresses.hpp"

#include <boost/asio/ip/address.hpp>

#include <gtest/gtest.h>

namespace corvantis {
namespace {

platform::InterfaceAddress address(const char* text) {
    auto parsed = boost::asio::ip::make_address(text);
    platform::InterfaceAddress entry;
    if (parsed.is_v4()) {
        auto v4 = parsed.to_v4().to_bytes();
        std::copy(v4.begin(), v4.end(), entry.bytes.begin());
    } else {
        entry.bytes = parsed.to_v6().to_bytes();
        entry.v6 = true;
    }
    return entry;
}

TEST(RelayAddresses, OnlyReachableIPv4InTheSystemsOrder) {
    const std::vector<platform::InterfaceAddress> listed = {
        address("127.0.0.1"),        // loopback
        address("192.168.1.20"),
        address("::1"),              // loopback, IPv6
        address("fe80::1"),          // IPv6 only
        address("2001:db8::7"),      // IPv6 only
        address("169.254.10.3"),     // link-local
        address("10.0.0.5"),
        address("::ffff:172.16.4.9"),  // IPv4-mapped: counts as IPv4
        address("::ffff:127.0.0.1"),   // mapped loopback
        address("::ffff:169.254.1.1"), // mapped link-local
        address("169.253.0.1"),      // just outside link-local
        address("127.8.8.8"),        // all of 127/8 is loopback
    };
    EXPECT_EQ(ws::lanAddresses(listed),
              (std::vector<std::string>{"192.168.1.20", "10.0.0.5", "172.16.4.9", "169.253.0.1"}));
    EXPECT_TRUE(ws::lanAddresses({}).empty());
}

}  // namespace
}  // namespace corvantis
