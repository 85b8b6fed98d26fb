#pragma once

#include "server/FailureLog.hpp"
#include "server/Http.hpp"
#include "ws/Opening.hpp"
#include "ws/Room.hpp"

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace corvantis::ws {

// Where an opening that may become a peer goes on: the raw connection, the
// bytes read past its request, its seat in the room and the switching reply
// still to be sent.
using Adopt = std::function<void(boost::asio::ip::tcp::socket socket, std::string buffered, Room::Seat seat,
                                 std::string reply)>;

struct OpeningContext {
    Room& room;
    Adopt adopt;
    // For the whole request header from the moment of connecting, and for a
    // refusal's answer: anyone on the network may connect, and one who sends
    // nothing must not hold a connection.
    std::chrono::milliseconds headerTimeout;
    std::chrono::milliseconds writeTimeout;
    FailureLog& log;
};

// A new relay connection up to the moment it is a peer or turned away:
// reads the request header with Beast's parser, judges it, asks the room
// for a seat, and either answers the refusal and closes, or hands the
// connection over with whatever the parser had buffered past the header.
class RelayOpening final : public std::enable_shared_from_this<RelayOpening> {
public:
    RelayOpening(boost::asio::ip::tcp::socket socket, const OpeningContext& context);

    void start();

private:
    void onHeader(beast::error_code ec);
    void refuse(Refusal refusal);
    void linger();

    static constexpr std::chrono::seconds lingerTime{2};

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    http::request_parser<http::empty_body> parser_;
    const OpeningContext& context_;
    std::array<char, 4096> scratch_{};
};

}  // namespace corvantis::ws
