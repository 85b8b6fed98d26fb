#include "server/Listener.hpp"

#include "server/HttpSession.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

namespace corvantis {

Listener::Listener(boost::asio::ip::tcp::acceptor acceptor, const Router& router)
    : acceptor_(std::move(acceptor)), retry_(acceptor_.get_executor()), router_(router) {}

void Listener::start() { accept(); }

void Listener::stop() {
    boost::asio::post(acceptor_.get_executor(), [self = shared_from_this()] {
        boost::system::error_code ignored;
        self->acceptor_.close(ignored);
        self->retry_.cancel();
    });
}

void Listener::accept() {
    // Each connection gets its own strand, so its handlers never run at once
    // while different connections are served in parallel.
    acceptor_.async_accept(boost::asio::make_strand(acceptor_.get_executor()),
                           [self = shared_from_this()](boost::system::error_code ec, boost::asio::ip::tcp::socket socket) {
                               if (ec == boost::asio::error::operation_aborted) return;
                               if (!ec) {
                                   boost::system::error_code ignored;
                                   socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
                                   std::make_shared<HttpSession>(std::move(socket), self->router_)->start();
                                   return self->accept();
                               }
                               // Running out of descriptors must not end the service, nor
                               // spin it: try again shortly.
                               self->retry_.expires_after(std::chrono::milliseconds(50));
                               self->retry_.async_wait([self](boost::system::error_code waited) {
                                   if (!waited) self->accept();
                               });
                           });
}

}  // namespace corvantis
