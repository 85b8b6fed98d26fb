#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvantis::ws {

// Small frames that arrived back to back, built one after the other to go
// on in a single write: a receiver then takes in a burst of messages in one
// read, not one read each. The relay fills it only while the next frame is
// already in, so no message ever waits for a later one.
class FrameBatch {
public:
    // Larger payloads go on alone, without being copied into a batch.
    static constexpr std::size_t smallPayload = 4096;

    void add(std::uint8_t opcode, std::string_view payload);

    bool full() const { return bytes_.size() >= limit; }
    bool empty() const { return bytes_.empty(); }
    std::string_view bytes() const { return bytes_; }
    void clear() { bytes_.clear(); }

private:
    static constexpr std::size_t limit = 64 * 1024;

    std::string bytes_;
};

}  // namespace corvantis::ws
