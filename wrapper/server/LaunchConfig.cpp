#include "server/LaunchConfig.hpp"

#include "platform/Platform.hpp"

namespace corvantis {

std::string configuredPort() {
    auto port = platform::environment("CORVANTIS_PORT");
    if (!port || port->empty()) return defaultPort;
    return *port;
}

std::string baseURL(const std::string& port) { return "http://localhost:" + port + "/"; }

}  // namespace corvantis
