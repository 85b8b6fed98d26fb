// Any bytes a peer may send after its opening, read frame after frame.

#include "FrameCheck.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvantis::ws::MemorySource source({reinterpret_cast<const char*>(data), size});
    corvantis::ws::readAllFrames(source);
    return 0;
}
