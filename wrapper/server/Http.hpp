#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace corvantis {

namespace beast = boost::beast;
namespace http = boost::beast::http;

using Request = http::request<http::string_body>;
using Reply = http::message_generator;

// No route takes more; the largest records the page writes are far smaller.
inline constexpr std::size_t maxBodyBytes = 1024 * 1024;

// Browsers send every cookie set for "localhost" to every port, so other
// local web apps' cookies arrive here too; a few of those outgrow Beast's
// 8 KiB default.
inline constexpr std::size_t maxHeaderBytes = 64 * 1024;

inline constexpr std::string_view plainText = "text/plain; charset=utf-8";

// A request target in origin form ("/api/ping?t=1") or in absolute form
// ("http://localhost:47615/api/ping"), which clients may send and servers
// must understand; scheme and authority are empty in origin form.
struct RequestTarget {
    std::string_view scheme;
    std::string_view authority;
    std::string_view path;  // without query or fragment; "/" when absent
};

RequestTarget splitTarget(std::string_view target);

// The path of a request target, in either form.
inline std::string_view requestPath(std::string_view target) { return splitTarget(target).path; }

// What an answer that ends the connection is shaped from: it says
// "Connection: close" so the client does not send another request into it.
Request closingShape(const http::request_header<>& header);

// Every error answer: the message and a line feed, as plain text.
Reply textReply(const Request& request, http::status status, std::string_view message);

Reply emptyReply(const Request& request, http::status status);

struct ContentHeaders {
    std::string_view type;
    std::string_view cacheControl = {};
};

Reply bytesReply(const Request& request, http::status status, ContentHeaders headers, std::string body);

// Serves bytes that outlive the reply (the embedded page) without a copy.
Reply viewReply(const Request& request, http::status status, ContentHeaders headers, std::span<const char> body);

}  // namespace corvantis
