#pragma once

#include "server/Connections.hpp"
#include "server/FailureLog.hpp"
#include "server/Router.hpp"
#include "server/ServerSettings.hpp"

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace corvantis {

// What every connection shares, owned by the server.
struct SessionContext {
    const Router& router;
    const ServerSettings& settings;
    Connections& connections;
    FailureLog& log;
};

// One keep-alive connection: waits for a request, reads its header, lets
// the guard decide, reads the body only for admitted requests, answers
// (now, or once a route such as the save has finished), and goes round
// again. Every wait on the client has a deadline.
class HttpSession final : public Connection,
                          public ReplyLater,
                          public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(boost::asio::ip::tcp::socket socket, const SessionContext& context);
    ~HttpSession() override;

    void start();
    void shut() override;
    Respond respond() override;

private:
    void awaitRequest();
    void onFirstBytes(beast::error_code ec, std::size_t bytes);
    void readHeader();
    void onHeader(beast::error_code ec);
    void onBody(beast::error_code ec);
    void answer();
    void send(Reply reply, bool closeAfter);
    void refuse(http::status status, std::string_view message);
    void close();
    void linger();
    void failed(beast::error_code ec, std::string_view operation);

    static constexpr std::chrono::seconds lingerTime{2};
    static constexpr std::size_t lingerBytes = 8 * maxBodyBytes;

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const SessionContext& context_;
    // The request whose answer is awaited, 0 when none: an answer that
    // comes later for another one is dropped.
    std::uint64_t awaited_ = 0;
    std::uint64_t requests_ = 0;
    bool shut_ = false;
    std::array<char, 16384> scratch_{};
    std::size_t lingered_ = 0;
};

}  // namespace corvantis
