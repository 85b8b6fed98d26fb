#include "ws/RelayServer.hpp"

#include "ws/PeerSession.hpp"

namespace corvantis::ws {

namespace net = boost::asio;
using tcp = net::ip::tcp;

RelayServer::RelayServer(std::unique_ptr<net::io_context> io, tcp::acceptor acceptor, const ServerSettings& settings,
                         FailureLog& log)
    : io_(std::move(io)),
      acceptor_(std::move(acceptor)),
      retry_(*io_),
      port_(acceptor_.local_endpoint().port()),
      log_(log),
      openings_{
          .room = room_,
          .adopt =
              [this](tcp::socket socket, std::string buffered, Room::Seat seat, std::string reply) {
                  adopt(std::move(socket), std::move(buffered), std::move(seat), std::move(reply));
              },
          .headerTimeout = settings.headerTimeout,
          .writeTimeout = settings.writeTimeout,
          .log = log,
      } {
    accept();
    thread_ = std::thread([this] {
        // As on the front: a handler that throws ends its own connection,
        // not the relay.
        while (true) {
            try {
                io_->run();
                return;
            } catch (const std::exception& error) {
                log_.report("relay", error.what());
            }
        }
    });
}

RelayServer::~RelayServer() { stop(); }

void RelayServer::stop() {
    if (!thread_.joinable()) return;
    io_->stop();
    thread_.join();
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    room_.close();
    peers_.joinAll();
}

void RelayServer::accept() {
    acceptor_.async_accept(*io_, [this](boost::system::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted) return;
        if (!ec) {
            boost::system::error_code ignored;
            // Every relayed message is small and waits for nothing after it.
            socket.set_option(tcp::no_delay(true), ignored);
            std::make_shared<RelayOpening>(std::move(socket), openings_)->start();
            return accept();
        }
        // Out of descriptors: try again shortly instead of spinning or ending.
        log_.report(ec, "relay accept");
        retry_.expires_after(std::chrono::milliseconds(50));
        retry_.async_wait([this](boost::system::error_code waited) {
            if (!waited) accept();
        });
    });
}

void RelayServer::adopt(tcp::socket socket, std::string buffered, Room::Seat seat, std::string reply) {
    peers_.start([this, socket = std::move(socket), buffered = std::move(buffered), seat = std::move(seat),
                  reply = std::move(reply)]() mutable {
        servePeer(room_, std::move(seat), std::move(socket), std::move(buffered), std::move(reply));
    });
}

Result<std::unique_ptr<RelayServer>, ServerError> startRelay(std::uint16_t port, const ServerSettings& settings,
                                                             FailureLog& log) {
    auto io = std::make_unique<net::io_context>(1);
    auto acceptor = listenOn(*io, tcp::endpoint(net::ip::address_v4::any(), port));
    if (!acceptor) return std::unexpected(acceptor.error());
    return std::make_unique<RelayServer>(std::move(io), std::move(*acceptor), settings, log);
}

}  // namespace corvantis::ws
