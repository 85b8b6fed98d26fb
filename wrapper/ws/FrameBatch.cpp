#include "ws/FrameBatch.hpp"

#include "ws/FrameHeader.hpp"

namespace corvantis::ws {

void FrameBatch::add(std::uint8_t opcode, std::string_view payload) {
    FrameHeader header(opcode, payload.size());
    bytes_.append(reinterpret_cast<const char*>(header.bytes().data()), header.bytes().size());
    bytes_.append(payload);
}

}  // namespace corvantis::ws
