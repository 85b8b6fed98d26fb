#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace corvantis {

// What the connection registry needs to know of a connection: what it is
// doing and since when, and how to close it from another thread.
class Connection {
public:
    enum class Stage : std::uint8_t {
        idle,       // waiting for a request to begin
        reading,    // receiving a request's header or body
        answering,  // its request is being handled or its answer sent
    };

    virtual ~Connection() = default;

    // Closes the connection on its own thread; callable from any thread.
    virtual void shut() = 0;

    Stage stage() const { return stage_.load(std::memory_order_relaxed); }
    std::chrono::steady_clock::time_point since() const {
        return std::chrono::steady_clock::time_point(
            std::chrono::steady_clock::duration(since_.load(std::memory_order_relaxed)));
    }

protected:
    void enter(Stage stage, std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now()) {
        since_.store(now.time_since_epoch().count(), std::memory_order_relaxed);
        stage_.store(stage, std::memory_order_relaxed);
    }

private:
    friend class Connections;

    std::atomic<Stage> stage_{Stage::idle};
    std::atomic<std::chrono::steady_clock::rep> since_{std::chrono::steady_clock::now().time_since_epoch().count()};
    bool shutting_ = false;  // guarded by the registry's lock
    std::size_t slot_ = 0;   // its place in the registry, under the same lock
};

// The open connections, so that their number stays bounded without ever
// turning a new one away: when a new connection would pass the limit, the
// one that has waited longest on its client is closed to make room, be it
// idle or stalled halfway through sending a request; only when every one is
// being answered, the one whose answer has taken longest. The page's own
// connection calls every few seconds, so it is never the one that has
// waited longest while others idle or stall for longer; and its next call
// gets in even if it was. Connections remove themselves when they end.
class Connections {
public:
    explicit Connections(std::size_t limit);

    void add(const std::shared_ptr<Connection>& connection);
    void remove(const Connection* connection);

    // Open connections that are not already being closed.
    std::size_t open() const;

private:
    struct Entry {
        Connection* connection;
        std::weak_ptr<Connection> handle;
    };

    std::shared_ptr<Connection> pickVictim();

    std::size_t limit_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::size_t shutting_ = 0;
};

}  // namespace corvantis
