#include "server/Http.hpp"

namespace corvantis {
namespace {

template <class Body>
Reply finish(const Request& request, http::response<Body>&& response) {
    response.version(request.version());
    response.keep_alive(request.keep_alive());
    response.set(http::field::server, "Corvantis");
    if (response.result() != http::status::no_content) response.prepare_payload();
    // A HEAD answer announces the length of the body it leaves out.
    if (request.method() == http::verb::head) response.body() = {};
    return Reply(std::move(response));
}

}  // namespace

RequestTarget splitTarget(std::string_view target) {
    RequestTarget parts;
    if (auto mark = target.find("://"); mark != std::string_view::npos && !target.starts_with('/') &&
                                        target.find_first_of("/?#") > mark) {
        parts.scheme = target.substr(0, mark);
        target.remove_prefix(mark + 3);
        auto end = target.find_first_of("/?#");
        parts.authority = target.substr(0, end);
        target.remove_prefix(parts.authority.size());
        parts.path = target.substr(0, target.find_first_of("?#"));
        if (parts.path.empty()) parts.path = "/";
        return parts;
    }
    parts.path = target.substr(0, target.find_first_of("?#"));
    return parts;
}

Request closingShape(const http::request_header<>& header) {
    Request shape;
    shape.version(header.version());
    // Only HEAD changes the answer's shape; a method Beast has no name for
    // (verb::unknown) cannot be set and must not be copied.
    shape.method(header.method() == http::verb::head ? http::verb::head : http::verb::get);
    shape.keep_alive(false);
    return shape;
}

Reply textReply(const Request& request, http::status status, std::string_view message) {
    http::response<http::string_body> response(status, request.version());
    response.set(http::field::content_type, plainText);
    response.body().reserve(message.size() + 1);
    response.body().append(message);
    response.body().push_back('\n');
    return finish(request, std::move(response));
}

Reply emptyReply(const Request& request, http::status status) {
    http::response<http::empty_body> response(status, request.version());
    return finish(request, std::move(response));
}

Reply bytesReply(const Request& request, http::status status, ContentHeaders headers, std::string body) {
    http::response<http::string_body> response(status, request.version());
    response.set(http::field::content_type, headers.type);
    if (!headers.cacheControl.empty()) response.set(http::field::cache_control, headers.cacheControl);
    response.body() = std::move(body);
    return finish(request, std::move(response));
}

Reply viewReply(const Request& request, http::status status, ContentHeaders headers, std::span<const char> body) {
    http::response<http::span_body<const char>> response(status, request.version());
    response.set(http::field::content_type, headers.type);
    if (!headers.cacheControl.empty()) response.set(http::field::cache_control, headers.cacheControl);
    response.body() = body;
    return finish(request, std::move(response));
}

}  // namespace corvantis
