#include "server/IoPool.hpp"

#include <algorithm>

namespace corvantis {

// Half the cores: the other half belongs to the browser running the game on
// the same machine. With a context per thread that is already as fast as
// nginx on all cores serving a tiny file (bench/launcher.bench.mjs), while
// more threads than free cores only add switching.
unsigned defaultIoThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u); }

IoPool::IoPool(unsigned threads, FailureLog& log) : log_(log) {
    // One thread per context lets Asio leave out its locking.
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) contexts_.push_back(std::make_unique<boost::asio::io_context>(1));
}

IoPool::~IoPool() { stop(); }

boost::asio::io_context& IoPool::next() {
    auto& io = *contexts_[turn_];
    turn_ = (turn_ + 1) % contexts_.size();
    return io;
}

void IoPool::start() {
    for (auto& io : contexts_) {
        busy_.push_back(boost::asio::make_work_guard(*io));
        threads_.emplace_back([this, &io = *io] { serve(io); });
    }
}

void IoPool::serve(boost::asio::io_context& io) {
    // A library that throws from inside a handler (an allocation failure,
    // say) takes down that one connection, whose handler chain ends there;
    // the service itself goes on.
    while (true) {
        try {
            io.run();
            return;
        } catch (const std::exception& error) {
            log_.report("serve", error.what());
        }
    }
}

void IoPool::stop() {
    busy_.clear();
    for (auto& io : contexts_) io->stop();
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

}  // namespace corvantis
