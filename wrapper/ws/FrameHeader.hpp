#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace corvantis::ws {

// The bytes that go before a payload the relay sends: FIN set, RSV clear,
// no mask, and the shortest length form (one byte below 126, 16 bits up to
// 65,535, 64 bits above).
class FrameHeader {
public:
    FrameHeader(std::uint8_t opcode, std::uint64_t length);

    std::span<const std::uint8_t> bytes() const { return {bytes_.data(), size_}; }

private:
    std::array<std::uint8_t, 10> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace corvantis::ws
