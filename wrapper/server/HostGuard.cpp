#include "server/HostGuard.hpp"

#include <algorithm>

namespace corvantis {
namespace {

// Image loads, no-cors fetches and navigations from another site carry no
// Origin, but every current browser labels them "cross-site" or "same-site"
// here. A client that sends no metadata at all (an older browser, the
// launcher's own second copy) is judged by Host and Origin alone.
bool fromOurPageOrTheUser(const http::request_header<>& header) {
    auto [first, last] = header.equal_range(http::field::sec_fetch_site);
    return std::all_of(first, last, [](const auto& field) { return field.value() == "same-origin" || field.value() == "none"; });
}

}  // namespace

HostGuard::HostGuard(std::uint16_t port)
    : byAddress_("127.0.0.1:" + std::to_string(port)), byName_("localhost:" + std::to_string(port)) {}

bool HostGuard::allowed(std::string_view value) const { return value == byAddress_ || value == byName_; }

Admission HostGuard::judge(const http::request_header<>& header) const {
    // Two copies leave it to chance which one a check reads: a guard that
    // read the first would have let `Host: localhost:P` vouch for a second
    // `Host: evil.example`. No honest client sends two.
    if (header.count(http::field::host) > 1 || header.count(http::field::origin) > 1) return Admission::malformed;
    if (!allowed(header[http::field::host])) return Admission::forbidden;

    // An absolute-form target names a host of its own, which HTTP says wins
    // over the Host field; so both must name this service.
    auto target = splitTarget(header.target());
    if (!target.scheme.empty() && !(beast::iequals(target.scheme, "http") && allowed(target.authority)))
        return Admission::forbidden;

    auto origin = header[http::field::origin];
    constexpr std::string_view scheme = "http://";
    if (origin.starts_with(scheme)) origin.remove_prefix(scheme.size());
    if (!origin.empty() && !allowed(origin)) return Admission::forbidden;

    return fromOurPageOrTheUser(header) ? Admission::admitted : Admission::forbidden;
}

}  // namespace corvantis
