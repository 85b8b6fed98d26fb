#pragma once

#include "server/Router.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>

namespace corvantis {

// Accepts connections on a bound acceptor and gives each its own session.
class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(boost::asio::ip::tcp::acceptor acceptor, const Router& router);

    void start();
    void stop();

private:
    void accept();

    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer retry_;
    const Router& router_;
};

}  // namespace corvantis
