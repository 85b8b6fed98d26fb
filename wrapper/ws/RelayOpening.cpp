#include "ws/RelayOpening.hpp"

#include "ws/OpeningParser.hpp"

#include <boost/asio/buffers_iterator.hpp>

namespace corvantis::ws {

RelayOpening::RelayOpening(boost::asio::ip::tcp::socket socket, const OpeningContext& context)
    : stream_(std::move(socket)), context_(context) {
    prepareOpeningParser(parser_);
}

void RelayOpening::start() {
    stream_.expires_after(context_.headerTimeout);
    http::async_read_header(stream_, buffer_, parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

void RelayOpening::onHeader(beast::error_code ec) {
    if (ec == beast::error::timeout || ec == boost::asio::error::eof || ec == http::error::end_of_stream ||
        ec == boost::asio::error::connection_reset)
        return;
    if (ec.category() == beast::error_code(http::error::bad_method).category())
        return refuse({http::status::bad_request, "bad request"});
    if (ec) return context_.log.report(ec, "relay read");

    const auto& header = parser_.get();
    if (auto refusal = refuseOpening(header)) return refuse(*refusal);
    auto seat = context_.room.reserve();
    if (!seat) return refuse(roomFull);

    std::string buffered(boost::asio::buffers_begin(buffer_.data()), boost::asio::buffers_end(buffer_.data()));
    auto reply = switchingReply(header[http::field::sec_websocket_key]);
    stream_.expires_never();
    context_.adopt(stream_.release_socket(), std::move(buffered), std::move(*seat), std::move(reply));
}

void RelayOpening::refuse(Refusal refusal) {
    stream_.expires_after(context_.writeTimeout);
    beast::async_write(stream_, textReply(closingShape(parser_.get()), refusal.status, refusal.message),
                       [self = shared_from_this()](beast::error_code ec, std::size_t) {
                           if (ec) return;
                           beast::error_code ignored;
                           self->stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
                           self->stream_.expires_after(lingerTime);
                           self->linger();
                       });
}

// Closing on bytes still unread would reset the connection, and the reset
// can overtake the answer; so wait a moment for the client to close first.
void RelayOpening::linger() {
    stream_.async_read_some(boost::asio::buffer(scratch_), [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (!ec) self->linger();
    });
}

}  // namespace corvantis::ws
