#pragma once

#include "ws/Peer.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace corvantis::ws {

// The relay room: at most two peers, guarded by one lock that is held only
// to count, change or copy the room, never while anything is written.
class Room {
public:
    static constexpr std::size_t capacity = 2;

    // A place kept in the room between the opening's check and the peer
    // joining, so that two joiners arriving at once cannot both pass the
    // check; given back unless taken.
    class Seat {
    public:
        Seat(Seat&& other) noexcept : room_(std::exchange(other.room_, nullptr)) {}
        Seat& operator=(Seat&&) = delete;
        ~Seat();

        // Puts the peer in the room; false once the room is closed.
        bool take(std::shared_ptr<Peer> peer);

    private:
        friend class Room;
        explicit Seat(Room& room) : room_(&room) {}
        Room* room_;
    };

    // A seat, or none when the room is full.
    std::optional<Seat> reserve();

    void leave(const Peer& peer);

    // Sends the frame to every peer but `from`. Write errors are left to the
    // failing peer's own reader, which ends it.
    void relay(const Peer& from, std::uint8_t opcode, std::string_view payload) const;
    // The same for frames already built.
    void relayFrames(const Peer& from, std::string_view frames) const;

    // Hangs up every peer and turns later ones away: the server is stopping.
    void close();

    std::size_t size() const;

private:
    struct Others {
        // At most one other peer: a fixed array keeps the copy off the heap.
        std::array<std::shared_ptr<Peer>, capacity> peers;
        std::size_t count = 0;
    };
    Others others(const Peer& from) const;

    mutable std::mutex roomLock_;
    std::vector<std::shared_ptr<Peer>> peers_;
    std::size_t reserved_ = 0;
    bool closed_ = false;
};

}  // namespace corvantis::ws
