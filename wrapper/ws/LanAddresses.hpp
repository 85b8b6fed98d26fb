#pragma once

#include "platform/Platform.hpp"

#include <span>
#include <string>
#include <vector>

namespace corvantis::ws {

// The addresses a friend on the network can reach the relay at, in the
// system's order, as dotted decimal: IPv4 ones (IPv4-mapped IPv6 included)
// that are neither loopback nor link-local (169.254.0.0/16), which only a
// machine without a network hands itself.
std::vector<std::string> lanAddresses(std::span<const platform::InterfaceAddress> addresses);

}  // namespace corvantis::ws
