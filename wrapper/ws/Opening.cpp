#include "ws/Opening.hpp"

#include "ws/AcceptValue.hpp"

#include <algorithm>
#include <cctype>

namespace corvantis::ws {

bool isLauncherPage(std::string_view origin) {
    for (std::string_view host : {"http://localhost:", "http://127.0.0.1:"}) {
        if (!origin.starts_with(host)) continue;
        auto port = origin.substr(host.size());
        return !port.empty() && port.size() <= 5 &&
               std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c) != 0; });
    }
    return false;
}

std::optional<Refusal> refuseOpening(const http::request_header<>& header) {
    if (requestPath(header.target()) != relayPath) return Refusal{http::status::not_found, "404 page not found"};
    // A browser always sends one Origin, and it cannot be forged from a
    // page; two leave it open which one a check would read.
    auto origins = header.count(http::field::origin);
    if (origins > 1 || (origins == 1 && !isLauncherPage(header[http::field::origin])))
        return Refusal{http::status::forbidden, "forbidden"};
    if (header[http::field::sec_websocket_key].empty()) return Refusal{http::status::bad_request, "websocket only"};
    return std::nullopt;
}

std::string switchingReply(std::string_view key) {
    std::string reply =
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: ";
    reply += acceptValue(key);
    reply += "\r\n\r\n";
    return reply;
}

}  // namespace corvantis::ws
