#pragma once

#include "ws/Room.hpp"

#include <boost/asio/ip/tcp.hpp>

#include <string>

namespace corvantis::ws {

// A peer's life on its own thread: switches the connection over and joins
// the room, relays its text frames and answers its pings until it ends,
// then leaves and tells the peer that remains.
void servePeer(Room& room, Room::Seat seat, boost::asio::ip::tcp::socket socket, std::string buffered,
               std::string reply);

}  // namespace corvantis::ws
