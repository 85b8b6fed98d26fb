#include "ws/WsError.hpp"

namespace corvantis::ws {

std::string_view describe(WsError code) {
    switch (code) {
        case WsError::read: return "read failed";
        case WsError::tooLarge: return "frame too large";
        case WsError::write: return "write failed";
    }
    return "websocket error";
}

}  // namespace corvantis::ws
