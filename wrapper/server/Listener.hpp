#pragma once

#include "server/HttpSession.hpp"
#include "server/IoPool.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>

namespace corvantis {

// Accepts connections on a bound acceptor and gives each its own session,
// on the pool's contexts in turn.
class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(boost::asio::ip::tcp::acceptor acceptor, IoPool& pool, const SessionContext& context);

    void start();
    void stop();

private:
    void accept();

    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer retry_;
    IoPool& pool_;
    const SessionContext& context_;
};

}  // namespace corvantis
