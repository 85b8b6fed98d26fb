#include "support/RelayHost.hpp"

#include "support/HttpClient.hpp"

#include <nlohmann/json.hpp>

#include <random>
#include <stdexcept>

namespace corvantis::testing {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

bool canTake(net::io_context& io, std::uint16_t port, std::vector<tcp::acceptor>* keep = nullptr) {
    tcp::acceptor acceptor(io);
    boost::system::error_code ec;
    acceptor.open(tcp::v4(), ec);
    acceptor.set_option(net::socket_base::reuse_address(true), ec);
    acceptor.bind(tcp::endpoint(net::ip::address_v4::loopback(), port), ec);
    if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) return false;
    if (keep) keep->push_back(std::move(acceptor));
    return true;
}

}  // namespace

std::uint16_t freePortRange(unsigned count) {
    std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<int> base(20000, 32000 - static_cast<int>(count));
    net::io_context io;
    for (int attempt = 0; attempt < 200; ++attempt) {
        auto first = static_cast<std::uint16_t>(base(pick));
        bool free = true;
        for (unsigned i = 0; i < count && free; ++i) free = canTake(io, static_cast<std::uint16_t>(first + i));
        if (free) return first;
    }
    throw std::runtime_error("no free range of ports");
}

HeldPorts::HeldPorts(std::uint16_t first, unsigned count) : count_(count) {
    for (unsigned i = 0; i < count; ++i)
        if (canTake(io_, static_cast<std::uint16_t>(first + i), &acceptors_)) ++held_;
}

RelayHost::RelayHost(ServerSettings settings) : first_(freePortRange(10)) {
    settings.relayFirstPort = first_;
    auto started = startServer({.port = "0", .dataDir = folder_.path(), .lastSeen = lastSeen_}, settings);
    if (!started) throw std::runtime_error(message(started.error()));
    server_ = std::move(*started);
}

RelayHost::~RelayHost() = default;

std::uint16_t RelayHost::startHosting() const {
    auto answer = httpGet(frontPort(), "/api/host/start");
    if (answer.status != 200) return 0;
    auto parsed = nlohmann::json::parse(answer.body, nullptr, false);
    if (!parsed.is_object() || !parsed["port"].is_number_unsigned()) return 0;
    return parsed["port"].get<std::uint16_t>();
}

bool listening(std::uint16_t port) {
    net::io_context io;
    tcp::socket socket(io);
    boost::system::error_code ec;
    socket.connect(tcp::endpoint(net::ip::address_v4::loopback(), port), ec);
    return !ec;
}

}  // namespace corvantis::testing
