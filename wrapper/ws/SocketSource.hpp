#pragma once

#include "ws/ByteSource.hpp"

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <string>

namespace corvantis::ws {

// Reads a peer's connection, blocking: first the bytes the opening's HTTP
// parser had already taken in past the request, then the socket, through a
// buffer so that a small frame costs one system call, not three.
class SocketSource final : public ByteSource {
public:
    SocketSource(boost::asio::ip::tcp::socket& socket, std::string buffered);

    WsResult<void> fill(std::span<char> into) override;
    std::string_view ahead() const override;

private:
    boost::asio::ip::tcp::socket& socket_;
    std::string buffered_;
    std::size_t taken_ = 0;  // of `buffered_`
    std::array<char, 16384> chunk_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace corvantis::ws
