#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvantis::testing {

struct HttpAnswer {
    unsigned status = 0;              // 0 when the exchange failed
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string error;

    std::string header(const std::string& name) const;
    bool has(const std::string& name) const { return headers.contains(name); }
};

struct HttpCall {
    std::string method = "GET";
    std::string target = "/";
    // Sent in this order, repeats included. Host defaults to
    // 127.0.0.1:<port> unless one is given here or `omitHost` is set.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool chunked = false;
    bool omitHost = false;
};

// One request on a fresh connection to 127.0.0.1:port.
HttpAnswer httpCall(std::uint16_t port, const HttpCall& call);

inline HttpAnswer httpGet(std::uint16_t port, const std::string& target) { return httpCall(port, {.target = target}); }

HttpAnswer httpPost(std::uint16_t port, const std::string& target, std::string body);

// Writes raw bytes and returns everything the server sends until it closes.
std::string rawExchange(std::uint16_t port, const std::string& bytes);

// A connection driven by hand: requests cut short, idle waits, several
// requests in turn, and whether the server has closed it.
class RawConnection {
public:
    explicit RawConnection(std::uint16_t port);

    void send(const std::string& bytes);
    // Sends a request and reads one answer's status; 0 when none came.
    unsigned exchange(const std::string& request);
    // Waits at most `limit` for the server to end the connection; whatever
    // it sent first lands in `received`.
    bool closesWithin(std::chrono::milliseconds limit, std::string* received = nullptr);
    // Whether the server has not ended it so far; does not wait.
    bool open();

private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_;
    boost::beast::flat_buffer buffer_;
    bool closed_ = false;
};

}  // namespace corvantis::testing
