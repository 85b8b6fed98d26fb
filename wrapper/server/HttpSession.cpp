#include "server/HttpSession.hpp"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace corvantis {
namespace {

bool isParseError(beast::error_code ec) {
    return ec.category() == beast::error_code(http::error::bad_method).category();
}

// The client went away or the connection was closed on purpose: nothing to
// tell anyone.
bool isExpectedClose(beast::error_code ec) {
    return ec == boost::asio::error::eof || ec == http::error::end_of_stream ||
           ec == boost::asio::error::operation_aborted;
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, const SessionContext& context)
    : stream_(std::move(socket)), context_(context) {}

HttpSession::~HttpSession() { context_.connections.remove(this); }

void HttpSession::start() {
    boost::asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->awaitRequest(); });
}

void HttpSession::shut() {
    boost::asio::post(stream_.get_executor(), [self = shared_from_this()] {
        self->shut_ = true;
        self->stream_.close();
    });
}

void HttpSession::failed(beast::error_code ec, std::string_view operation) {
    if (shut_ || isExpectedClose(ec)) return;
    context_.log.report(ec, operation);
}

void HttpSession::awaitRequest() {
    enter(Stage::idle);
    parser_.emplace();
    parser_->header_limit(maxHeaderBytes);
    // The length is judged after the guard has seen the header, so that a
    // stranger's request is refused for what it is, not for its size.
    parser_->body_limit(boost::none);
    // Bytes already here (a pipelined request) mean the request has begun.
    if (buffer_.size() > 0) return readHeader();
    // Waiting for a request to begin is idling, with the idle deadline;
    // the header's own deadline starts with its first byte.
    stream_.expires_after(context_.settings.idleTimeout);
    stream_.async_read_some(buffer_.prepare(beast::read_size(buffer_, 65536)),
                            [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
                                self->onFirstBytes(ec, bytes);
                            });
}

void HttpSession::onFirstBytes(beast::error_code ec, std::size_t bytes) {
    buffer_.commit(bytes);
    // An idle connection that runs out its time is simply closed (the
    // stream closes the socket on a time-out by itself), and a client may
    // drop one it no longer needs, politely or with a reset.
    if (ec == beast::error::timeout || ec == boost::asio::error::connection_reset) return;
    if (ec) {
        failed(ec, "read");
        return close();
    }
    readHeader();
}

void HttpSession::readHeader() {
    enter(Stage::reading);
    stream_.expires_after(context_.settings.headerTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

void HttpSession::onHeader(beast::error_code ec) {
    // Anything that is not HTTP gets one plain answer and the door.
    if (isParseError(ec)) return refuse(http::status::bad_request, "bad request");
    if (ec) return failed(ec, "read");
    const auto& header = parser_->get();
    switch (context_.router.admit(header)) {
        case Admission::admitted: break;
        case Admission::malformed: return refuse(http::status::bad_request, "bad request");
        case Admission::forbidden:
            // An unread body would be taken for the next request.
            if (parser_->is_done()) return send(textReply(header, http::status::forbidden, "forbidden"), false);
            return refuse(http::status::forbidden, "forbidden");
    }
    if (auto length = parser_->content_length(); length && *length > maxBodyBytes)
        return refuse(http::status::payload_too_large, "request body too large");
    if (parser_->is_done()) return answer();
    parser_->body_limit(maxBodyBytes);
    stream_.expires_after(context_.settings.bodyTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onBody(ec); });
}

void HttpSession::onBody(beast::error_code ec) {
    if (ec == http::error::body_limit) return refuse(http::status::payload_too_large, "request body too large");
    // A broken chunked body leaves no way to find where the next request
    // starts: answer, and end the connection.
    if (isParseError(ec)) return refuse(http::status::bad_request, "bad request");
    if (ec) return failed(ec, "read");
    answer();
}

void HttpSession::answer() {
    enter(Stage::answering);
    auto request = parser_->release();
    awaited_ = ++requests_;
    if (auto reply = context_.router.dispatch(request, *this)) send(std::move(*reply), false);
}

Respond HttpSession::respond() {
    return [self = shared_from_this(), request = awaited_](Reply reply) mutable {
        auto executor = self->stream_.get_executor();
        boost::asio::post(executor, [self = std::move(self), request, reply = std::move(reply)]() mutable {
            if (self->awaited_ == request) self->send(std::move(reply), false);
        });
    };
}

void HttpSession::refuse(http::status status, std::string_view message) {
    send(textReply(closingShape(parser_->get()), status, message), true);
}

void HttpSession::send(Reply reply, bool closeAfter) {
    enter(Stage::answering);
    awaited_ = 0;
    bool keepAlive = reply.keep_alive() && !closeAfter;
    stream_.expires_after(context_.settings.writeTimeout);
    beast::async_write(stream_, std::move(reply),
                       [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                           if (ec) return self->failed(ec, "write");
                           if (!keepAlive) return self->close();
                           self->awaitRequest();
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
