#include "ws/ByteSource.hpp"

#include <algorithm>

namespace corvantis::ws {

WsResult<void> MemorySource::fill(std::span<char> into) {
    if (into.size() > rest_.size()) {
        rest_ = {};
        return fail(WsError::read, "end of stream");
    }
    std::copy_n(rest_.data(), into.size(), into.data());
    rest_.remove_prefix(into.size());
    return {};
}

}  // namespace corvantis::ws
