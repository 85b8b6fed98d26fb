#include "support/HttpClient.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

namespace corvantis::testing {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string HttpAnswer::header(const std::string& name) const {
    auto found = headers.find(lower(name));
    return found == headers.end() ? std::string() : found->second;
}

HttpAnswer httpCall(std::uint16_t port, const HttpCall& call) {
    HttpAnswer answer;
    net::io_context io;
    tcp::socket socket(io);
    beast::error_code ec;
    socket.connect(tcp::endpoint(net::ip::address_v4::loopback(), port), ec);
    if (ec) return answer.error = "connect: " + ec.message(), answer;

    http::request<http::string_body> request(http::string_to_verb(call.method), call.target, 11);
    if (request.method() == http::verb::unknown) request.method_string(call.method);
    bool hostGiven = std::ranges::any_of(call.headers, [](const auto& field) { return beast::iequals(field.first, "Host"); });
    if (!call.omitHost && !hostGiven) request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    // Inserted, not set: a field given twice is sent twice.
    for (const auto& [name, value] : call.headers) request.insert(name, value);
    request.set(http::field::connection, "close");
    request.body() = call.body;
    if (call.chunked) request.chunked(true);
    else request.prepare_payload();

    http::write(socket, request, ec);
    // A refusal may come before the whole body is sent; read it anyway.
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(boost::none);
    http::read(socket, buffer, parser, ec);
    if (ec && !parser.is_header_done()) return answer.error = "read: " + ec.message(), answer;
    auto& response = parser.get();
    answer.status = response.result_int();
    for (const auto& field : response) answer.headers[lower(std::string(field.name_string()))] = std::string(field.value());
    answer.body = response.body();
    return answer;
}

HttpAnswer httpPost(std::uint16_t port, const std::string& target, std::string body) {
    return httpCall(port, {.method = "POST", .target = target, .body = std::move(body)});
}

std::string rawExchange(std::uint16_t port, const std::string& bytes) {
    net::io_context io;
    tcp::socket socket(io);
    beast::error_code ec;
    socket.connect(tcp::endpoint(net::ip::address_v4::loopback(), port), ec);
    if (ec) return {};
    net::write(socket, net::buffer(bytes), ec);
    std::string received;
    std::array<char, 4096> chunk{};
    while (true) {
        auto n = socket.read_some(net::buffer(chunk), ec);
        received.append(chunk.data(), n);
        if (ec) break;
    }
    return received;
}

RawConnection::RawConnection(std::uint16_t port) : socket_(io_) {
    beast::error_code ec;
    socket_.connect(tcp::endpoint(net::ip::address_v4::loopback(), port), ec);
    closed_ = bool(ec);
}

void RawConnection::send(const std::string& bytes) {
    beast::error_code ec;
    net::write(socket_, net::buffer(bytes), ec);
}

unsigned RawConnection::exchange(const std::string& request) {
    send(request);
    http::response_parser<http::string_body> parser;
    beast::error_code ec;
    http::read(socket_, buffer_, parser, ec);
    if (ec) return 0;
    return parser.get().result_int();
}

bool RawConnection::closesWithin(std::chrono::milliseconds limit, std::string* received) {
    if (closed_) return true;
    std::array<char, 4096> chunk{};
    std::function<void(beast::error_code, std::size_t)> onRead = [&](beast::error_code ec, std::size_t n) {
        if (received) received->append(chunk.data(), n);
        if (ec) return void(closed_ = closed_ || ec != net::error::operation_aborted);
        socket_.async_read_some(net::buffer(chunk), onRead);
    };
    socket_.async_read_some(net::buffer(chunk), onRead);
    io_.restart();
    io_.run_for(limit);
    if (!closed_) {
        socket_.cancel();
        io_.restart();
        io_.run();
    }
    return closed_;
}

bool RawConnection::open() {
    if (closed_) return false;
    socket_.non_blocking(true);
    char byte = 0;
    beast::error_code ec;
    socket_.read_some(net::buffer(&byte, 1), ec);
    socket_.non_blocking(false);
    if (ec == net::error::would_block) return true;
    closed_ = bool(ec);
    return !closed_;
}

}  // namespace corvantis::testing
