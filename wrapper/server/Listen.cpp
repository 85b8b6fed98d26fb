#include "server/Listen.hpp"

#include "platform/Platform.hpp"

#include <string>

namespace corvantis {

namespace net = boost::asio;
using tcp = net::ip::tcp;

std::string_view describe(ServerError code) {
    switch (code) {
        case ServerError::badPort: return "not a port number";
        case ServerError::listen: return "cannot listen";
    }
    return "server error";
}

Result<tcp::acceptor, ServerError> listenOn(net::io_context& io, tcp::endpoint endpoint) {
    auto where = endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
    auto failed = [&](const char* step, boost::system::error_code ec) {
        return fail(ServerError::listen, std::string(step) + " " + where + ": " + ec.message());
    };
    tcp::acceptor acceptor(io);
    boost::system::error_code ec;
    if (acceptor.open(endpoint.protocol(), ec); ec) return failed("open", ec);
    if (platform::addressReuseIsExclusive()) acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (acceptor.bind(endpoint, ec); ec) return failed("bind", ec);
    if (acceptor.listen(net::socket_base::max_listen_connections, ec); ec) return failed("listen", ec);
    return acceptor;
}

}  // namespace corvantis
