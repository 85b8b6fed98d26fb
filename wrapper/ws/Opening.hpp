#pragma once

#include "server/Http.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace corvantis::ws {

// The relay's one path.
inline constexpr std::string_view relayPath = "/ws";

// How an opening request is turned away: the status and the plain-text
// message of the answer.
struct Refusal {
    http::status status;
    std::string_view message;
};

inline constexpr Refusal roomFull{http::status::service_unavailable, "room full"};

// Decides an opening request on its header: none when it may become a
// peer (the room still to be asked), else how it is refused. Only the path,
// the Origin and the presence of a Sec-WebSocket-Key are looked at; method,
// Upgrade, Connection and version are not.
std::optional<Refusal> refuseOpening(const http::request_header<>& header);

// Whether an Origin names a page a launcher serves on loopback
// ("http://localhost:<port>" or "http://127.0.0.1:<port>", any port). The
// relay admits any computer on the network, but not another site's page
// open in the host's browser.
bool isLauncherPage(std::string_view origin);

// The exact bytes that switch the connection to WebSocket frames.
std::string switchingReply(std::string_view key);

}  // namespace corvantis::ws
