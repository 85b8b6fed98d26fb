#include "support/WsClient.hpp"

#include <boost/asio/write.hpp>

#include <functional>

namespace corvantis::testing {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// The sample key of RFC 6455, whose accept value is known.
constexpr std::string_view sampleKey = "dGhlIHNhbXBsZSBub25jZQ==";

}  // namespace

std::string clientFrame(std::uint8_t opcode, std::string_view payload, std::optional<std::array<std::uint8_t, 4>> key,
                        bool fin) {
    std::string frame;
    frame.push_back(static_cast<char>((fin ? 0x80 : 0x00) | opcode));
    const std::uint8_t mask = key ? 0x80 : 0x00;
    const auto length = payload.size();
    if (length < 126) {
        frame.push_back(static_cast<char>(mask | length));
    } else if (length <= 0xFFFF) {
        frame.push_back(static_cast<char>(mask | 126));
        for (int shift = 8; shift >= 0; shift -= 8) frame.push_back(static_cast<char>(length >> shift));
    } else {
        frame.push_back(static_cast<char>(mask | 127));
        for (int shift = 56; shift >= 0; shift -= 8) frame.push_back(static_cast<char>(std::uint64_t(length) >> shift));
    }
    if (key) frame.append(reinterpret_cast<const char*>(key->data()), 4);
    for (std::size_t i = 0; i < payload.size(); ++i)
        frame.push_back(static_cast<char>(payload[i] ^ (key ? (*key)[i % 4] : 0)));
    return frame;
}

WsClient::WsClient(std::uint16_t port) : socket_(io_) {
    boost::system::error_code ec;
    socket_.connect(tcp::endpoint(net::ip::address_v4::loopback(), port), ec);
    ended_ = bool(ec);
    if (!ec) socket_.set_option(tcp::no_delay(true), ec);
}

unsigned WsClient::open(const WsOpening& opening) {
    std::string request = "GET " + opening.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    request += "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n";
    if (opening.withKey) request += "Sec-WebSocket-Key: " + std::string(sampleKey) + "\r\n";
    for (const auto& [name, value] : opening.headers) request += name + ": " + value + "\r\n";
    request += "\r\n" + opening.after;
    sendRaw(request);

    auto deadline = std::chrono::steady_clock::now() + 5s;
    std::size_t end = std::string::npos;
    while ((end = pending_.find("\r\n\r\n")) == std::string::npos)
        if (!fill(pending_.size() + 1, deadline)) return 0;
    head_ = take(end + 4);
    if (!head_.starts_with("HTTP/1.1 ") || head_.size() < 12) return 0;
    unsigned status = std::stoul(head_.substr(9, 3));
    // A refusal ends the connection: its body is the rest.
    if (status != 101) {
        while (fill(pending_.size() + 1, deadline)) {
        }
        body_ = take(pending_.size());
    }
    return status;
}

void WsClient::send(std::uint8_t opcode, std::string_view payload) { sendRaw(clientFrame(opcode, payload)); }

void WsClient::sendRaw(std::string_view bytes) {
    boost::system::error_code ec;
    net::write(socket_, net::buffer(bytes), ec);
}

bool WsClient::fill(std::size_t count, std::chrono::steady_clock::time_point deadline) {
    std::array<char, 65536> chunk{};
    while (pending_.size() < count && !ended_) {
        bool done = false;
        socket_.async_read_some(net::buffer(chunk), [&](boost::system::error_code ec, std::size_t n) {
            pending_.append(chunk.data(), n);
            if (ec && ec != net::error::operation_aborted) ended_ = true;
            done = true;
        });
        io_.restart();
        io_.run_until(deadline);
        if (!done) {
            socket_.cancel();
            io_.restart();
            io_.run();
            return pending_.size() >= count;
        }
    }
    return pending_.size() >= count;
}

std::string WsClient::take(std::size_t count) {
    auto taken = pending_.substr(0, count);
    pending_.erase(0, count);
    return taken;
}

std::optional<WireFrame> WsClient::receive(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    if (!fill(2, deadline)) return std::nullopt;
    WireFrame frame;
    frame.first = static_cast<std::uint8_t>(pending_[0]);
    frame.opcode = frame.first & 0x0F;
    const auto second = static_cast<std::uint8_t>(pending_[1]);
    frame.masked = (second & 0x80) != 0;
    std::uint64_t length = second & 0x7F;
    std::size_t headSize = 2;
    frame.lengthBits = 7;
    if (length >= 126) {
        frame.lengthBits = length == 126 ? 16 : 64;
        headSize += frame.lengthBits / 8;
        if (!fill(headSize, deadline)) return std::nullopt;
        length = 0;
        for (std::size_t i = 2; i < headSize; ++i) length = (length << 8) | static_cast<std::uint8_t>(pending_[i]);
    }
    if (frame.masked) headSize += 4;
    if (!fill(headSize + length, deadline)) return std::nullopt;
    auto raw = take(headSize + length);
    frame.payload = raw.substr(headSize);
    if (frame.masked)
        for (std::size_t i = 0; i < frame.payload.size(); ++i) frame.payload[i] ^= raw[headSize - 4 + i % 4];
    return frame;
}

bool WsClient::endsWithin(std::chrono::milliseconds limit, std::string* after) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ended_ && std::chrono::steady_clock::now() < deadline) fill(pending_.size() + 1, deadline);
    if (after) *after = pending_;
    return ended_ && pending_.empty();
}

bool WsClient::quietFor(std::chrono::milliseconds limit) {
    fill(pending_.size() + 1, std::chrono::steady_clock::now() + limit);
    return pending_.empty() && !ended_;
}

void WsClient::close() {
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    ended_ = true;
}

}  // namespace corvantis::testing
