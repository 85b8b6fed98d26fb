/*
 * Keeps one accept pending at a time: a new socket becomes a session, which is registered with the
 * shared connections, then started, before the next accept. Pending handlers hold a shared_ptr to
 * the listener, so a shared_ptr must own it before start or stop is called.
 */
#include "server/Listener.hpp"

#include <boost/asio/post.hpp>

namespace corvantis {

Listener::Listener(boost::asio::ip::tcp::acceptor acceptor, IoPool& pool, const SessionContext& context)
    : acceptor_(std::move(acceptor)), retry_(acceptor_.get_executor()), pool_(pool), context_(context) {}

void Listener::start() { accept(); }

void Listener::stop() {
    // Posted so that closing runs on the acceptor's own context and not in the caller's thread.
    boost::asio::post(acceptor_.get_executor(), [self = shared_from_this()] {
        boost::system::error_code ignored;
        self->acceptor_.close(ignored);
        self->retry_.cancel();
    });
}

void Listener::accept() {
    // Chosen before a client arrives: the accepted socket is bound to this executor, so the
    // session's handlers run there.
    boost::asio::any_io_executor home = pool_.next().get_executor();
    acceptor_.async_accept(home, [self = shared_from_this()](boost::system::error_code ec,
                                                                      boost::asio::ip::tcp::socket socket) {
        if (ec == boost::asio::error::operation_aborted) return;
        if (!ec) {
            boost::system::error_code ignored;
            socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
            auto session = std::make_shared<HttpSession>(std::move(socket), self->context_);
            self->context_.connections.add(session);
            session->start();
            return self->accept();
        }
        // Running out of descriptors must not end the service, nor spin it:
        // try again shortly.
        self->context_.log.report(ec, "accept");
        self->retry_.expires_after(std::chrono::milliseconds(50));
        // A cancelled wait arrives with an error, which ends the loop after stop.
        self->retry_.async_wait([self](boost::system::error_code waited) {
            if (!waited) self->accept();
        });
    });
}

}  // namespace corvantis
