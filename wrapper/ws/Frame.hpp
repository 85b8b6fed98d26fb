#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvantis::ws {

// The opcodes the relay tells apart; every other one is dropped.
namespace opcode {
inline constexpr std::uint8_t continuation = 0;
inline constexpr std::uint8_t text = 1;
inline constexpr std::uint8_t binary = 2;
inline constexpr std::uint8_t close = 8;
inline constexpr std::uint8_t ping = 9;
inline constexpr std::uint8_t pong = 10;
}  // namespace opcode

// The game's messages are far smaller; the limit bounds what one frame can
// make the relay hold in memory.
inline constexpr std::size_t maxPayload = 1024 * 1024;

// What the relay sends the peers that remain when one leaves.
inline constexpr std::string_view byeNotice = R"({"t":"bye"})";

struct Frame {
    std::uint8_t opcode = 0;
    std::string payload;
};

}  // namespace corvantis::ws
