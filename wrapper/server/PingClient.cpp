/*
 * Checks whether something answers HTTP on a local port, blocking the caller while a private
 * io_context runs resolve, connect, write and header read as a chain of callbacks. The first
 * failing step, or the final read, stores its result in `outcome`, and the code after the run
 * turns that into a status or a PingError.
 */
#include "server/PingClient.hpp"

#include "server/Http.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <optional>

namespace corvantis {

std::string_view describe(PingError code) {
    switch (code) {
        case PingError::unreachable: return "nothing answers";
        case PingError::timedOut: return "no answer in time";
    }
    return "ping error";
}

Result<unsigned, PingError> pingLauncher(const std::string& port, std::chrono::milliseconds timeout) {
    namespace net = boost::asio;
    using tcp = net::ip::tcp;

    net::io_context io;
    tcp::resolver resolver(io);
    beast::tcp_stream stream(io);
    beast::flat_buffer buffer;
    http::request<http::empty_body> request(http::verb::get, "/api/ping", 11);
    request.set(http::field::host, "localhost:" + port);
    request.set(http::field::connection, "close");
    http::response_parser<http::empty_body> response;
    // Ends the message at its header, whatever body length the answer announces.
    response.skip(true);
    // Empty means the chain has not finished; a stored code without an error means a header
    // arrived.
    std::optional<beast::error_code> outcome;

    // One deadline for the whole exchange, set before the first step.
    stream.expires_after(timeout);
    resolver.async_resolve("localhost", port, [&](beast::error_code ec, tcp::resolver::results_type results) {
        if (ec) return outcome.emplace(ec), void();
        stream.async_connect(results, [&](beast::error_code ec, const tcp::endpoint&) {
            if (ec) return outcome.emplace(ec), void();
            http::async_write(stream, request, [&](beast::error_code ec, std::size_t) {
                if (ec) return outcome.emplace(ec), void();
                http::async_read_header(stream, buffer, response,
                                        [&](beast::error_code ec, std::size_t) { outcome.emplace(ec); });
            });
        });
    });
    // The resolver sits outside the stream's deadline; bound it as well.
    io.run_for(timeout + std::chrono::milliseconds(100));
    if (!outcome) return fail(PingError::timedOut, "localhost:" + port);
    // Tested before the general case, since a time-out is also an error and would read as
    // unreachable.
    if (*outcome == beast::error::timeout) return fail(PingError::timedOut, "localhost:" + port);
    if (*outcome) return fail(PingError::unreachable, "localhost:" + port + ": " + outcome->message());
    return static_cast<unsigned>(response.get().result_int());
}

}  // namespace corvantis
