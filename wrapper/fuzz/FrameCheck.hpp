#pragma once

// What both fuzzers hold every frame to: within the limit, announced whole
// exactly when it can be read without waiting, and written back by the
// relay's own header so that it reads the same again.

#include "ws/FrameHeader.hpp"
#include "ws/FrameReader.hpp"

#include <cstdlib>
#include <string>

namespace corvantis::ws {

inline void readAllFrames(ByteSource& source) {
    while (true) {
        // The relay relies on this to pass on what it holds before it waits.
        const bool whole = startsWithWholeFrame(source.ahead());
        auto frame = readFrame(source);
        if (!frame) {
            if (whole && frame.error().code == WsError::read) std::abort();
            return;
        }
        if (!whole) std::abort();
        if (frame->payload.size() > maxPayload || frame->opcode > 0x0F) std::abort();
        FrameHeader header(frame->opcode, frame->payload.size());
        std::string wire(reinterpret_cast<const char*>(header.bytes().data()), header.bytes().size());
        wire += frame->payload;
        MemorySource again(wire);
        auto back = readFrame(again);
        if (!back || back->opcode != frame->opcode || back->payload != frame->payload || again.left() != 0) std::abort();
    }
}

}  // namespace corvantis::ws
