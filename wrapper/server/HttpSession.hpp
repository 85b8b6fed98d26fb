#pragma once

#include "server/Router.hpp"

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace corvantis {

// One keep-alive connection: reads a header, lets the guard decide, reads
// the body only for admitted requests, answers, and goes round again.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, const Router& router);

    void start();

private:
    void readHeader();
    void onHeader(beast::error_code ec);
    void onBody(beast::error_code ec);
    void send(Reply reply, bool closeAfter);
    void close();
    void linger();

    static constexpr std::chrono::seconds lingerTime{2};
    static constexpr std::size_t lingerBytes = 8 * maxBodyBytes;

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const Router& router_;
    std::array<char, 16384> scratch_{};
    std::size_t lingered_ = 0;
};

}  // namespace corvantis
