#pragma once

#include "server/FailureLog.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

namespace corvantis {

// The I/O threads, each running an io_context of its own (Beast's advice
// for fast servers): a connection lives on one of them for good, so its
// handlers never run at once and never meet another thread's locks.
class IoPool {
public:
    explicit IoPool(unsigned threads, FailureLog& log);
    ~IoPool();
    IoPool(const IoPool&) = delete;
    IoPool& operator=(const IoPool&) = delete;

    // Where the acceptor and the service's timers live.
    boost::asio::io_context& first() { return *contexts_.front(); }
    // Where the next connection goes, in turn.
    boost::asio::io_context& next();

    void start();
    // Stops every context and joins its thread; pending handlers are kept
    // until the pool is destroyed.
    void stop();

    std::size_t size() const { return contexts_.size(); }

private:
    void serve(boost::asio::io_context& io);

    FailureLog& log_;
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
    std::size_t turn_ = 0;
    // Keeps a context's thread running while it has no connection yet.
    std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> busy_;
    std::vector<std::thread> threads_;
};

// The number of I/O threads for the machine.
unsigned defaultIoThreads();

}  // namespace corvantis
