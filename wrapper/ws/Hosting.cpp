#include "ws/Hosting.hpp"

#include "ws/LanAddresses.hpp"

namespace corvantis::ws {
namespace {

std::string hostingAnswer(const std::vector<std::string>& ips, std::uint16_t port) {
    // Dotted decimal needs no escaping, so the body is written by hand,
    // "ips" before "port".
    std::string body = R"({"ips":[)";
    for (std::size_t i = 0; i < ips.size(); ++i) {
        if (i) body += ',';
        body += '"';
        body += ips[i];
        body += '"';
    }
    body += R"(],"port":)";
    body += std::to_string(port);
    body += "}\n";
    return body;
}

}  // namespace

Hosting::Hosting(const ServerSettings& settings, FailureLog& log) : settings_(settings), log_(log) {}

Hosting::~Hosting() { stop(); }

Result<std::uint16_t, ServerError> Hosting::start() {
    std::lock_guard lock(mutex_);
    if (!tried_) {
        tried_ = true;
        for (unsigned i = 0; i < relayPortCount && settings_.relayFirstPort + i <= 0xFFFF; ++i) {
            auto started = startRelay(static_cast<std::uint16_t>(settings_.relayFirstPort + i), settings_, log_);
            if (started) {
                relayError_.reset();
                relay_ = std::move(*started);
                break;
            }
            relayError_ = started.error();
        }
    }
    if (relay_) return relay_->port();
    return std::unexpected(relayError_.value_or(Error<ServerError>{ServerError::badPort, "no relay port to try"}));
}

void Hosting::stop() {
    std::lock_guard lock(mutex_);
    if (relay_) relay_->stop();
}

Reply startHosting(Hosting& hosting, const Request& request) {
    auto port = hosting.start();
    if (!port) return textReply(request, http::status::internal_server_error, message(port.error()));
    auto listed = platform::interfaceAddresses();
    auto ips = listed ? lanAddresses(*listed) : std::vector<std::string>{};
    return bytesReply(request, http::status::ok, {"application/json"}, hostingAnswer(ips, *port));
}

}  // namespace corvantis::ws
