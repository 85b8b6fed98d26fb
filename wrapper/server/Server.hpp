#pragma once

#include "common/Error.hpp"
#include "server/Router.hpp"
#include "server/SaveFile.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace corvantis {

class Listener;

enum class ServerError { badPort, listen };

std::string_view describe(ServerError code);

struct ServerOptions {
    std::string port;  // decimal text; "0" takes any free port
    std::filesystem::path dataDir;
    std::atomic<std::int64_t>& lastSeen;
    std::function<void()> quit;
};

// The loopback HTTP service, serving on its own threads until destroyed.
class RunningServer {
public:
    RunningServer(const ServerOptions& options, std::unique_ptr<boost::asio::io_context> io,
                  boost::asio::ip::tcp::acceptor acceptor);
    ~RunningServer();
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://localhost:<port>/", the address the browser is sent to.
    std::string url() const;

    void stop();

private:
    void serve();

    std::unique_ptr<boost::asio::io_context> io_;
    std::uint16_t port_;
    SaveFile save_;
    Router router_;
    std::shared_ptr<Listener> listener_;
    std::vector<std::thread> threads_;
};

// Listens on 127.0.0.1 only and starts serving; fails without side effects
// when the port cannot be had (typically: another copy holds it).
Result<std::unique_ptr<RunningServer>, ServerError> startServer(const ServerOptions& options);

}  // namespace corvantis
