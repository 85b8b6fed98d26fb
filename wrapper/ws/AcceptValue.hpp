#pragma once

#include <string>
#include <string_view>

namespace corvantis::ws {

// RFC 6455's answer to a Sec-WebSocket-Key: the padded Base64 of the SHA-1
// of the key followed by the protocol's fixed GUID. A browser checks it
// against its own key and drops the connection when they differ.
std::string acceptValue(std::string_view key);

}  // namespace corvantis::ws
