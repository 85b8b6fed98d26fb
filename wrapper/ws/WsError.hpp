#pragma once

#include "common/Error.hpp"

#include <string_view>

namespace corvantis::ws {

enum class WsError {
    read,      // the connection ended or broke, a frame cut short included
    tooLarge,  // a frame announced more than `maxPayload` bytes
    write,
};

std::string_view describe(WsError code);

template <class T>
using WsResult = Result<T, WsError>;

}  // namespace corvantis::ws
