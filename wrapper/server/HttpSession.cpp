#include "server/HttpSession.hpp"

#include <boost/asio/dispatch.hpp>

namespace corvantis {
namespace {

// What an answer that ends the connection is shaped from: it says
// "Connection: close" so the client does not send another request into it.
Request closing(const Request& header) {
    Request shape;
    shape.version(header.version());
    // Only HEAD changes the answer's shape; a method Beast has no name for
    // (verb::unknown) cannot be set and must not be copied.
    shape.method(header.method() == http::verb::head ? http::verb::head : http::verb::get);
    shape.keep_alive(false);
    return shape;
}

bool isParseError(beast::error_code ec) {
    return ec.category() == beast::error_code(http::error::bad_method).category();
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, const Router& router)
    : stream_(std::move(socket)), router_(router) {}

void HttpSession::start() {
    boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->readHeader(); });
}

void HttpSession::readHeader() {
    parser_.emplace();
    parser_->header_limit(maxHeaderBytes);
    // The length is judged after the guard has seen the header, so that a
    // stranger's request is refused for what it is, not for its size.
    parser_->body_limit(boost::none);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

void HttpSession::onHeader(beast::error_code ec) {
    if (ec == http::error::end_of_stream) return close();
    if (ec) {
        // Anything that is not HTTP gets one plain answer and the door.
        if (isParseError(ec)) return send(textReply(closing(Request{}), http::status::bad_request, "bad request"), true);
        return;
    }
    const auto& header = parser_->get();
    switch (router_.admit(header)) {
        case Admission::admitted: break;
        case Admission::malformed: return send(textReply(closing(header), http::status::bad_request, "bad request"), true);
        case Admission::forbidden:
            // An unread body would be taken for the next request.
            if (parser_->is_done()) return send(textReply(header, http::status::forbidden, "forbidden"), false);
            return send(textReply(closing(header), http::status::forbidden, "forbidden"), true);
    }
    if (auto length = parser_->content_length(); length && *length > maxBodyBytes)
        return send(textReply(closing(header), http::status::payload_too_large, "request body too large"), true);
    parser_->body_limit(maxBodyBytes);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onBody(ec); });
}

void HttpSession::onBody(beast::error_code ec) {
    if (ec == http::error::body_limit)
        return send(textReply(closing(parser_->get()), http::status::payload_too_large, "request body too large"), true);
    // A broken chunked body leaves no way to find where the next request
    // starts: answer, and end the connection.
    if (isParseError(ec)) return send(textReply(closing(parser_->get()), http::status::bad_request, "bad request"), true);
    if (ec) return;
    auto request = parser_->release();
    send(router_.dispatch(request), false);
}

void HttpSession::send(Reply reply, bool closeAfter) {
    bool keepAlive = reply.keep_alive() && !closeAfter;
    beast::async_write(stream_, std::move(reply),
                       [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                           if (ec) return;
                           if (!keepAlive) return self->close();
                           self->readHeader();
                       });
}

void HttpSession::close() {
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    // Closing with unread bytes makes the kernel reset the connection, and a
    // reset can overtake the answer just sent (a refused upload is still
    // arriving); so read and drop what the client still sends, for a while.
    stream_.expires_after(lingerTime);
    linger();
}

void HttpSession::linger() {
    stream_.async_read_some(boost::asio::buffer(scratch_),
                            [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                self->lingered_ += n;
                                if (ec || self->lingered_ > lingerBytes) return;
                                self->linger();
                            });
}

}  // namespace corvantis
