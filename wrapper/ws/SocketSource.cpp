#include "ws/SocketSource.hpp"

#include <boost/asio/read.hpp>

#include <algorithm>

namespace corvantis::ws {

namespace net = boost::asio;

SocketSource::SocketSource(net::ip::tcp::socket& socket, std::string buffered)
    : socket_(socket), buffered_(std::move(buffered)) {}

WsResult<void> SocketSource::fill(std::span<char> into) {
    auto take = [&into](const char* from, std::size_t available) {
        auto n = std::min(available, into.size());
        std::copy_n(from, n, into.data());
        into = into.subspan(n);
        return n;
    };
    taken_ += take(buffered_.data() + taken_, buffered_.size() - taken_);
    begin_ += take(chunk_.data() + begin_, end_ - begin_);
    boost::system::error_code ec;
    while (!into.empty()) {
        // A large payload goes straight to where it belongs.
        if (into.size() >= chunk_.size()) {
            auto n = net::read(socket_, net::buffer(into.data(), into.size()), ec);
            into = into.subspan(n);
        } else {
            begin_ = 0;
            end_ = socket_.read_some(net::buffer(chunk_), ec);
            begin_ += take(chunk_.data(), end_);
        }
        if (ec && !into.empty()) return fail(WsError::read, ec.message());
    }
    return {};
}

std::string_view SocketSource::ahead() const {
    // The opening's leftovers are used up before the first read.
    if (taken_ < buffered_.size()) return std::string_view(buffered_).substr(taken_);
    return {chunk_.data() + begin_, end_ - begin_};
}

}  // namespace corvantis::ws
