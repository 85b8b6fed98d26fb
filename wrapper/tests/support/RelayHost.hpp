#pragma once

#include "server/Server.hpp"
#include "support/TempDir.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace corvantis::testing {

// The first of `count` consecutive ports that nothing on loopback holds
// now, drawn at random below Linux's ephemeral range, so that test
// processes running side by side rarely meet and never take the
// launcher's own relay ports.
std::uint16_t freePortRange(unsigned count);

// Listeners on 127.0.0.1 that keep ports taken while the object lives.
class HeldPorts {
public:
    HeldPorts(std::uint16_t first, unsigned count);
    bool all() const { return held_ == count_; }

private:
    boost::asio::io_context io_;
    std::vector<boost::asio::ip::tcp::acceptor> acceptors_;
    unsigned held_ = 0;
    unsigned count_;
};

// A launcher front on a loopback port whose relay scans from a free range.
class RelayHost {
public:
    explicit RelayHost(ServerSettings settings = {});
    ~RelayHost();

    std::uint16_t frontPort() const { return server_->port(); }
    std::uint16_t firstRelayPort() const { return first_; }

    // Calls "/api/host/start" and returns the relay's port from the answer;
    // 0 when the answer was no success.
    std::uint16_t startHosting() const;

private:
    TempDir folder_;
    std::atomic<std::int64_t> lastSeen_{0};
    std::uint16_t first_;
    std::unique_ptr<RunningServer> server_;
};

// Whether anything accepts connections on 127.0.0.1:port.
bool listening(std::uint16_t port);

}  // namespace corvantis::testing
