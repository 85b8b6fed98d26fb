#pragma once

#include "ws/WsError.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace corvantis::ws {

// Where frames are read from: a connection, or bytes in memory (the tests'
// and the fuzzer's), so that the frame reader needs no socket.
class ByteSource {
public:
    // Fills `into` whole, or fails with WsError::read.
    virtual WsResult<void> fill(std::span<char> into) = 0;

    // Bytes that have arrived and not been taken yet, to be read without
    // waiting (maybe not all of them).
    virtual std::string_view ahead() const = 0;

protected:
    ~ByteSource() = default;
};

// Bytes held in memory; running out of them is the end of the stream.
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : rest_(bytes) {}

    WsResult<void> fill(std::span<char> into) override;
    std::string_view ahead() const override { return rest_; }

    std::size_t left() const { return rest_.size(); }

private:
    std::string_view rest_;
};

}  // namespace corvantis::ws
