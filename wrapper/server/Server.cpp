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

RunningServer::RunningServer(const ServerOptions& options, const ServerSettings& settings,
                             std::unique_ptr<FailureLog> log, std::unique_ptr<IoPool> pool, tcp::acceptor acceptor)
    : settings_(settings),
      log_(std::move(log)),
      connections_(settings.maxConnections),
      port_(acceptor.local_endpoint().port()),
      save_(options.dataDir),
      saves_([this](std::string_view record) { return save_.write(record); }),
      router_(HostGuard(port_), options.lastSeen, *log_),
      sessions_{.router = router_, .settings = settings_, .connections = connections_, .log = *log_},
      pool_(std::move(pool)) {
    addLauncherRoutes(router_, {
                                   .page = embeddedPage(),
                                   .save = save_,
                                   .saves = saves_,
                                   .log = *log_,
                                   .lastSeen = options.lastSeen,
                                   .quit = options.quit,
                                   .executor = pool_->first().get_executor(),
                               });
    listener_ = std::make_shared<Listener>(std::move(acceptor), *pool_, sessions_);
    listener_->start();
    pool_->start();
}

RunningServer::~RunningServer() { stop(); }

std::string RunningServer::url() const { return "http://localhost:" + std::to_string(port_) + "/"; }

void RunningServer::stop() {
    if (!pool_) return;
    listener_->stop();
    pool_->stop();
    // Answers still to come go to stopped contexts, which drop them.
    saves_.finish();
    listener_.reset();
    pool_.reset();
}

Result<std::unique_ptr<RunningServer>, ServerError> startServer(const ServerOptions& options,
                                                                const ServerSettings& settings) {
    auto port = parsePort(options.port);
    if (!port) return fail(ServerError::badPort, "\"" + options.port + "\"");
    auto log = std::make_unique<FailureLog>(settings.log);
    auto pool = std::make_unique<IoPool>(settings.threads ? settings.threads : defaultIoThreads(), *log);
    auto acceptor = listenOn(pool->first(), tcp::endpoint(net::ip::address_v4::loopback(), *port));
    if (!acceptor) return std::unexpected(acceptor.error());
    return std::make_unique<RunningServer>(options, settings, std::move(log), std::move(pool), std::move(*acceptor));
}

}  // namespace corvantis
