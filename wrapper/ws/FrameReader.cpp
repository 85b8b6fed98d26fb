#include "ws/FrameReader.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace corvantis::ws {
namespace {

std::uint64_t bigEndian(std::span<const char> bytes) {
    std::uint64_t value = 0;
    for (char byte : bytes) value = (value << 8) | static_cast<std::uint8_t>(byte);
    return value;
}

// Eight bytes at a time: every relayed message waits for this, and one may
// be a whole MiB.
void unmask(std::string& payload, const std::array<char, 4>& key) {
    const std::array<char, 8> twice{key[0], key[1], key[2], key[3], key[0], key[1], key[2], key[3]};
    std::uint64_t wide;
    std::memcpy(&wide, twice.data(), 8);
    std::size_t i = 0;
    for (; i + 8 <= payload.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, payload.data() + i, 8);
        word ^= wide;
        std::memcpy(payload.data() + i, &word, 8);
    }
    for (; i < payload.size(); ++i) payload[i] ^= key[i % 4];
}

}  // namespace

bool startsWithWholeFrame(std::string_view bytes) {
    if (bytes.size() < 2) return false;
    const auto second = static_cast<std::uint8_t>(bytes[1]);
    std::uint64_t length = second & 0x7F;
    std::size_t head = 2;
    if (length >= 126) {
        const std::size_t width = length == 126 ? 2 : 8;
        if (bytes.size() < head + width) return false;
        length = bigEndian(bytes.substr(head, width));
        head += width;
    }
    if (second & 0x80) head += 4;
    return length <= bytes.size() && head <= bytes.size() - length;
}

WsResult<Frame> readFrame(ByteSource& source) {
    std::array<char, 2> head{};
    if (auto got = source.fill(head); !got) return std::unexpected(got.error());
    Frame frame;
    frame.opcode = static_cast<std::uint8_t>(head[0]) & 0x0F;
    const bool masked = (static_cast<std::uint8_t>(head[1]) & 0x80) != 0;
    std::uint64_t length = static_cast<std::uint8_t>(head[1]) & 0x7F;

    if (length >= 126) {
        std::array<char, 8> extended{};
        std::span<char> field(extended.data(), length == 126 ? 2 : 8);
        if (auto got = source.fill(field); !got) return std::unexpected(got.error());
        length = bigEndian(field);
    }
    if (length > maxPayload) return fail(WsError::tooLarge);

    std::array<char, 4> key{};
    if (masked) {
        if (auto got = source.fill(key); !got) return std::unexpected(got.error());
    }
    frame.payload.resize(static_cast<std::size_t>(length));
    if (auto got = source.fill(frame.payload); !got) return std::unexpected(got.error());
    if (masked) unmask(frame.payload, key);
    return frame;
}

}  // namespace corvantis::ws
