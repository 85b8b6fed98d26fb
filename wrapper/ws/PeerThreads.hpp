#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace corvantis::ws {

// The reading threads of the relay's peers, one per connection for its
// whole life. Threads that have ended are joined whenever a new one starts,
// so a long evening of joins and leaves does not pile them up.
class PeerThreads {
public:
    PeerThreads() = default;
    ~PeerThreads() { joinAll(); }
    PeerThreads(const PeerThreads&) = delete;
    PeerThreads& operator=(const PeerThreads&) = delete;

    void start(std::move_only_function<void()> work);
    void joinAll();

private:
    struct Entry {
        std::atomic<bool> done{false};
        std::thread thread;
    };

    std::mutex mutex_;
    std::list<Entry> entries_;
};

}  // namespace corvantis::ws
