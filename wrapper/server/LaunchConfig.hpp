#pragma once

#include <string>

namespace corvantis {

inline constexpr const char* defaultPort = "47615";

// CORVANTIS_PORT as text; unset and empty both mean the default port.
std::string configuredPort();

// Where a copy already running on `port` would serve the page.
std::string baseURL(const std::string& port);

}  // namespace corvantis
