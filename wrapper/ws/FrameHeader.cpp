#include "ws/FrameHeader.hpp"

namespace corvantis::ws {

FrameHeader::FrameHeader(std::uint8_t opcode, std::uint64_t length) {
    bytes_[0] = static_cast<std::uint8_t>(0x80 | (opcode & 0x0F));
    auto bigEndian = [this](std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes_[2 + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
        size_ = 2 + width;
    };
    if (length < 126) {
        bytes_[1] = static_cast<std::uint8_t>(length);
        size_ = 2;
    } else if (length <= 0xFFFF) {
        bytes_[1] = 126;
        bigEndian(length, 2);
    } else {
        bytes_[1] = 127;
        bigEndian(length, 8);
    }
}

}  // namespace corvantis::ws
