#pragma once

#include "server/FailureLog.hpp"
#include "server/Http.hpp"
#include "server/Listen.hpp"
#include "server/ServerSettings.hpp"
#include "ws/RelayServer.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace corvantis::ws {

// The relay tries this many ports, from the first one on, in turn.
inline constexpr unsigned relayPortCount = 10;

// Hosting, started once: the first call tries the ports and starts the
// relay on the first that binds; that outcome, a port or the last bind
// error, holds for good. There is no retrying and no second listener.
class Hosting {
public:
    Hosting(const ServerSettings& settings, FailureLog& log);
    ~Hosting();
    Hosting(const Hosting&) = delete;
    Hosting& operator=(const Hosting&) = delete;

    // The relay's port, or why none could be had.
    Result<std::uint16_t, ServerError> start();

    void stop();

private:
    const ServerSettings& settings_;
    FailureLog& log_;
    std::mutex mutex_;
    bool tried_ = false;
    std::unique_ptr<RelayServer> relay_;
    std::optional<Error<ServerError>> relayError_;
};

// "/api/host/start": {"ips":[...],"port":N} and a line feed, or 500 with
// the bind error, the same on every call.
Reply startHosting(Hosting& hosting, const Request& request);

}  // namespace corvantis::ws
