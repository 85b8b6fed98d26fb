#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvantis::testing {

using namespace std::chrono_literals;

// A frame as it came off the wire, with the length form the sender chose.
struct WireFrame {
    std::uint8_t first = 0;  // FIN, RSV and opcode
    std::uint8_t opcode = 0;
    bool masked = false;
    unsigned lengthBits = 0;  // 7, 16 or 64
    std::string payload;
};

struct WsOpening {
    std::string target = "/ws";
    // Sent as they are, after Host; no Sec-WebSocket-Key unless given here
    // or `withKey` is set.
    std::vector<std::pair<std::string, std::string>> headers;
    bool withKey = true;
    // Bytes sent in the same write as the request, as a hasty client might.
    std::string after;
};

// The first bytes of a client frame: FIN set unless told otherwise, the
// shortest length form unless `lengthBits` asks for a longer one, and a mask
// key when given. The payload is masked here.
std::string clientFrame(std::uint8_t opcode, std::string_view payload,
                        std::optional<std::array<std::uint8_t, 4>> key = std::array<std::uint8_t, 4>{0x37, 0xfa, 0x21, 0x3d},
                        bool fin = true);

// A WebSocket client over a raw socket to 127.0.0.1: it writes its own
// frames byte for byte and reads the server's without trusting them, so
// that the relay's framing is checked from outside.
class WsClient {
public:
    explicit WsClient(std::uint16_t port);

    // Sends the opening request; the status of the answer, 0 when none came.
    unsigned open(const WsOpening& opening = {});
    // The answer's header as sent, status line to the blank line.
    const std::string& answerHead() const { return head_; }
    // A refusal's body, read to the close.
    const std::string& answerBody() const { return body_; }

    void send(std::uint8_t opcode, std::string_view payload);
    void sendRaw(std::string_view bytes);

    // The next frame, or none when the connection ended or `limit` passed.
    std::optional<WireFrame> receive(std::chrono::milliseconds limit = 5s);
    // Whether the server ends the connection within `limit` without
    // sending anything more.
    bool endsWithin(std::chrono::milliseconds limit, std::string* after = nullptr);
    // Nothing arrives within `limit`, and the connection stays up.
    bool quietFor(std::chrono::milliseconds limit);

    void close();

private:
    // Reads until `pending_` holds `count` bytes; false on close or time-out.
    bool fill(std::size_t count, std::chrono::steady_clock::time_point deadline);
    std::string take(std::size_t count);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_;
    std::string pending_;
    std::string head_;
    std::string body_;
    bool ended_ = false;
};

}  // namespace corvantis::testing
