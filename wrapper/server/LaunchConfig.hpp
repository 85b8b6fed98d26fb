#pragma once

#include <cstdint>
#include <string>

namespace corvantis {

inline constexpr const char* defaultPort = "47615";

// CORVANTIS_PORT as text; unset and empty both mean the default port.
std::string configuredPort();

// CORVANTIS_RELAY_PORT, the LAN relay's first port: unset, empty or not a
// port number means 47600. The launcher's own tests move it out of the way
// of a copy the player may have running.
std::uint16_t relayFirstPort();

// Where a copy already running on `port` would serve the page.
std::string baseURL(const std::string& port);

}  // namespace corvantis
