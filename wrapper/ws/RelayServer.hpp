#pragma once

#include "server/FailureLog.hpp"
#include "server/Listen.hpp"
#include "server/ServerSettings.hpp"
#include "ws/PeerThreads.hpp"
#include "ws/RelayOpening.hpp"
#include "ws/Room.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cstdint>
#include <memory>
#include <thread>

namespace corvantis::ws {

// The LAN-facing server with its one route, "/ws": openings are read on
// the relay's own I/O thread, each peer then on a thread of its own.
class RelayServer {
public:
    RelayServer(std::unique_ptr<boost::asio::io_context> io, boost::asio::ip::tcp::acceptor acceptor,
                const ServerSettings& settings, FailureLog& log);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    std::uint16_t port() const { return port_; }

    // Stops accepting, hangs up every peer and waits for their threads.
    void stop();

private:
    void accept();
    void adopt(boost::asio::ip::tcp::socket socket, std::string buffered, Room::Seat seat, std::string reply);

    // The room outlives the I/O context: openings it drops on its way out
    // give their seats back.
    Room room_;
    PeerThreads peers_;
    std::unique_ptr<boost::asio::io_context> io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer retry_;
    std::uint16_t port_;
    FailureLog& log_;
    OpeningContext openings_;
    std::thread thread_;
};

// Listens on every interface at `port` and starts serving; fails without
// side effects when the port cannot be had.
Result<std::unique_ptr<RelayServer>, ServerError> startRelay(std::uint16_t port, const ServerSettings& settings,
                                                             FailureLog& log);

}  // namespace corvantis::ws
