#pragma once

#include "server/Http.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvantis {

enum class Admission { admitted, forbidden, malformed };

// Admits only requests addressed to this service by a page it delivered
// itself: the Host (and an absolute-form target's own host) must name the
// bound loopback port, an Origin, when there is one, must be that same
// plain-http address, and the browser's fetch metadata, when it sends any,
// must say the request comes from that page or from the address bar. A page
// from any other site, scheme or port (or an opaque "null" origin) is turned
// away, which is what keeps other web pages from reading or overwriting the
// save, quitting the launcher or keeping it alive.
class HostGuard {
public:
    explicit HostGuard(std::uint16_t port);

    // Judged on the header alone, before any body is read.
    Admission judge(const http::request_header<>& header) const;

private:
    bool allowed(std::string_view value) const;

    std::string byAddress_;
    std::string byName_;
};

}  // namespace corvantis
