#include "server/Connections.hpp"

#include <algorithm>
#include <tuple>

namespace corvantis {

Connections::Connections(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}

std::size_t Connections::open() const {
    std::lock_guard lock(mutex_);
    return entries_.size() - shutting_;
}

// Called with the lock held. Entries stay alive while listed, since a
// connection removes itself first thing in its destructor, so reading their
// stage needs no ownership.
std::shared_ptr<Connection> Connections::pickVictim() {
    const Entry* chosen = nullptr;
    // Idle and half-sent requests alike are waiting on their client, and the
    // one that has waited longest goes first; an answer under way is ours to
    // finish, so it goes last.
    auto rank = [](const Connection& c) { return std::tuple(c.stage() == Connection::Stage::answering, c.since()); };
    for (const auto& entry : entries_) {
        if (entry.connection->shutting_) continue;
        if (!chosen || rank(*entry.connection) < rank(*chosen->connection)) chosen = &entry;
    }
    if (!chosen) return nullptr;
    auto victim = chosen->handle.lock();
    if (!victim) return nullptr;  // already on its way out
    chosen->connection->shutting_ = true;
    ++shutting_;
    return victim;
}

void Connections::add(const std::shared_ptr<Connection>& connection) {
    std::shared_ptr<Connection> victim;
    {
        std::lock_guard lock(mutex_);
        if (entries_.size() - shutting_ >= limit_) victim = pickVictim();
        connection->slot_ = entries_.size();
        entries_.push_back({connection.get(), connection});
    }
    // Outside the lock: dropping the last reference here would run the
    // victim's destructor, which takes the lock to remove itself.
    if (victim) victim->shut();
}

void Connections::remove(const Connection* connection) {
    std::lock_guard lock(mutex_);
    auto slot = connection->slot_;
    if (slot >= entries_.size() || entries_[slot].connection != connection) return;
    if (connection->shutting_) --shutting_;
    entries_[slot] = std::move(entries_.back());
    entries_[slot].connection->slot_ = slot;
    entries_.pop_back();
}

}  // namespace corvantis
