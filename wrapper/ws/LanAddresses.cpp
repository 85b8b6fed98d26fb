#include "ws/LanAddresses.hpp"

#include <boost/asio/ip/address.hpp>

#include <optional>

namespace corvantis::ws {
namespace {

namespace ip = boost::asio::ip;

std::optional<ip::address_v4> asV4(const platform::InterfaceAddress& address) {
    if (!address.v6) return ip::address_v4({address.bytes[0], address.bytes[1], address.bytes[2], address.bytes[3]});
    ip::address_v6 v6(address.bytes);
    if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6);
    return std::nullopt;
}

bool isLinkLocal(const ip::address_v4& address) {
    auto bytes = address.to_bytes();
    return bytes[0] == 169 && bytes[1] == 254;
}

}  // namespace

std::vector<std::string> lanAddresses(std::span<const platform::InterfaceAddress> addresses) {
    std::vector<std::string> kept;
    for (const auto& address : addresses) {
        auto v4 = asV4(address);
        if (!v4 || v4->is_loopback() || isLinkLocal(*v4)) continue;
        kept.push_back(v4->to_string());
    }
    return kept;
}

}  // namespace corvantis::ws
