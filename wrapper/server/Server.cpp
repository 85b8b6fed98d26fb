#include "server/Server.hpp"

#include "platform/Platform.hpp"
#include "server/EmbeddedPage.hpp"
#include "server/Listener.hpp"
#include "server/Routes.hpp"

#include <algorithm>
#include <charconv>

namespace corvantis {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

std::optional<std::uint16_t> parsePort(std::string_view text) {
    std::uint16_t port = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return port;
}

Result<tcp::acceptor, ServerError> listenOn(net::io_context& io, tcp::endpoint endpoint) {
    auto where = "127.0.0.1:" + std::to_string(endpoint.port());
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

}  // namespace

std::string_view describe(ServerError code) {
    switch (code) {
        case ServerError::badPort: return "not a port number";
        case ServerError::listen: return "cannot listen";
    }
    return "server error";
}

RunningServer::RunningServer(const ServerOptions& options, std::unique_ptr<net::io_context> io, tcp::acceptor acceptor)
    : io_(std::move(io)),
      port_(acceptor.local_endpoint().port()),
      save_(options.dataDir),
      router_(HostGuard(port_), options.lastSeen) {
    addLauncherRoutes(router_, {
                                   .page = embeddedPage(),
                                   .save = save_,
                                   .lastSeen = options.lastSeen,
                                   .quit = options.quit,
                                   .executor = io_->get_executor(),
                               });
    listener_ = std::make_shared<Listener>(std::move(acceptor), router_);
    listener_->start();
    auto count = std::clamp(std::thread::hardware_concurrency(), 2u, 16u);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { serve(); });
}

RunningServer::~RunningServer() { stop(); }

void RunningServer::serve() {
    // A library that throws from inside a handler (an allocation failure,
    // say) takes down that one connection, whose handler chain ends there;
    // the service itself goes on.
    while (true) {
        try {
            io_->run();
            return;
        } catch (const std::exception&) {
        }
    }
}

std::string RunningServer::url() const { return "http://localhost:" + std::to_string(port_) + "/"; }

void RunningServer::stop() {
    if (threads_.empty()) return;
    listener_->stop();
    io_->stop();
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

Result<std::unique_ptr<RunningServer>, ServerError> startServer(const ServerOptions& options) {
    auto port = parsePort(options.port);
    if (!port) return fail(ServerError::badPort, "\"" + options.port + "\"");
    auto io = std::make_unique<net::io_context>();
    auto acceptor = listenOn(*io, tcp::endpoint(net::ip::address_v4::loopback(), *port));
    if (!acceptor) return std::unexpected(acceptor.error());
    return std::make_unique<RunningServer>(options, std::move(io), std::move(*acceptor));
}

}  // namespace corvantis
