#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvantis {

// Admits only requests addressed to this service by a page it delivered
// itself: the Host must name the bound loopback port, and an Origin, when
// there is one, must be that same plain-http address. A page from any other
// site, scheme or port (or an opaque "null" origin) is turned away, which is
// what keeps other web pages from reading or overwriting the save.
class HostGuard {
public:
    explicit HostGuard(std::uint16_t port);

    bool admits(std::string_view host, std::string_view origin) const;

private:
    bool allowed(std::string_view value) const;

    std::string byAddress_;
    std::string byName_;
};

}  // namespace corvantis
