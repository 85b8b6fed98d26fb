#include "server/LaunchConfig.hpp"

#include "platform/Platform.hpp"
#include "server/ServerSettings.hpp"

#include <charconv>

namespace corvantis {

std::string configuredPort() {
    auto port = platform::environment("CORVANTIS_PORT");
    if (!port || port->empty()) return defaultPort;
    return *port;
}

std::uint16_t relayFirstPort() {
    auto text = platform::environment("CORVANTIS_RELAY_PORT").value_or("");
    std::uint16_t port = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return ServerSettings{}.relayFirstPort;
    return port;
}

std::string baseURL(const std::string& port) { return "http://localhost:" + port + "/"; }

}  // namespace corvantis
