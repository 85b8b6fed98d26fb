#pragma once

#include "ws/ByteSource.hpp"
#include "ws/Frame.hpp"

namespace corvantis::ws {

// Reads one frame: FIN and the RSV bits are ignored (every frame is taken
// whole), a masked payload is unmasked, an unmasked one taken as it is. A
// length over `maxPayload` fails as WsError::tooLarge before anything past
// the length is read.
WsResult<Frame> readFrame(ByteSource& source);

// Whether `bytes` begin with a whole frame, so that reading it cannot wait
// on the network.
bool startsWithWholeFrame(std::string_view bytes);

}  // namespace corvantis::ws
