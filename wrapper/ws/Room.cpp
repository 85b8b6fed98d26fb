#include "ws/Room.hpp"

#include <algorithm>

namespace corvantis::ws {

Room::Seat::~Seat() {
    if (!room_) return;
    std::lock_guard lock(room_->roomLock_);
    --room_->reserved_;
}

bool Room::Seat::take(std::shared_ptr<Peer> peer) {
    auto* room = std::exchange(room_, nullptr);
    std::lock_guard lock(room->roomLock_);
    --room->reserved_;
    if (room->closed_) return false;
    room->peers_.push_back(std::move(peer));
    return true;
}

std::optional<Room::Seat> Room::reserve() {
    std::lock_guard lock(roomLock_);
    if (closed_ || peers_.size() + reserved_ >= capacity) return std::nullopt;
    ++reserved_;
    return Seat(*this);
}

void Room::leave(const Peer& peer) {
    std::lock_guard lock(roomLock_);
    std::erase_if(peers_, [&](const auto& member) { return member.get() == &peer; });
}

Room::Others Room::others(const Peer& from) const {
    Others others;
    std::lock_guard lock(roomLock_);
    for (const auto& member : peers_)
        if (member.get() != &from && others.count < others.peers.size()) others.peers[others.count++] = member;
    return others;
}

void Room::relay(const Peer& from, std::uint8_t opcode, std::string_view payload) const {
    auto to = others(from);
    for (std::size_t i = 0; i < to.count; ++i) (void)to.peers[i]->write(opcode, payload);
}

void Room::relayFrames(const Peer& from, std::string_view frames) const {
    auto to = others(from);
    for (std::size_t i = 0; i < to.count; ++i) (void)to.peers[i]->writeFrames(frames);
}

void Room::close() {
    std::vector<std::shared_ptr<Peer>> members;
    {
        std::lock_guard lock(roomLock_);
        closed_ = true;
        members = peers_;
    }
    for (const auto& member : members) member->hangUp();
}

std::size_t Room::size() const {
    std::lock_guard lock(roomLock_);
    return peers_.size();
}

}  // namespace corvantis::ws
