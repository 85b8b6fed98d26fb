#pragma once

#include "ws/WsError.hpp"

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

namespace corvantis::ws {

// One connection in the relay room. Its own thread reads it; any thread may
// write to it (its own for pongs, the other peer's for relayed messages),
// and the write lock keeps each frame whole on the wire.
class Peer {
public:
    explicit Peer(boost::asio::ip::tcp::socket socket);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Sends the opening's switching reply and lets `join` put the peer in
    // the room within one hold of the write lock: a message relayed to it
    // in that moment waits, and follows the reply instead of overtaking it.
    // Fails without writing when `join` returns false.
    WsResult<void> open(std::string_view reply, const std::function<bool()>& join);

    // One frame, header and payload in one write.
    WsResult<void> write(std::uint8_t opcode, std::string_view payload);

    // Frames already built (a FrameBatch), in one write.
    WsResult<void> writeFrames(std::string_view frames);

    // Ends the connection both ways, from any thread, even while another
    // thread reads or writes it: those calls then fail, and the socket is
    // closed when the last holder lets the peer go.
    void hangUp();

    // For the peer's own reading thread only.
    boost::asio::ip::tcp::socket& socket() { return socket_; }

private:
    std::mutex writeLock_;
    boost::asio::ip::tcp::socket socket_;
};

}  // namespace corvantis::ws
