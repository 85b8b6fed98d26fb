#pragma once

#include "common/Error.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <string_view>

namespace corvantis {

enum class ServerError { badPort, listen };

std::string_view describe(ServerError code);

// An acceptor bound and listening at the endpoint; the error names the step
// that failed and the address, as in "bind 127.0.0.1:47615: Address already
// in use".
Result<boost::asio::ip::tcp::acceptor, ServerError> listenOn(boost::asio::io_context& io,
                                                             boost::asio::ip::tcp::endpoint endpoint);

}  // namespace corvantis
