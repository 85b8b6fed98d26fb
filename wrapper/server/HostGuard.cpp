#include "server/HostGuard.hpp"

namespace corvantis {

HostGuard::HostGuard(std::uint16_t port)
    : byAddress_("127.0.0.1:" + std::to_string(port)), byName_("localhost:" + std::to_string(port)) {}

bool HostGuard::allowed(std::string_view value) const { return value == byAddress_ || value == byName_; }

bool HostGuard::admits(std::string_view host, std::string_view origin) const {
    if (!allowed(host)) return false;
    constexpr std::string_view scheme = "http://";
    if (origin.starts_with(scheme)) origin.remove_prefix(scheme.size());
    return origin.empty() || allowed(origin);
}

}  // namespace corvantis
