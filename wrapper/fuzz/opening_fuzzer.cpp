// Any bytes a stranger on the network may send a fresh relay connection:
// the opening request as Beast parses it under the relay's limits, the
// relay's verdict on it and the answer it would give, then, for an
// admitted one, the bytes after the header read as frames, as a peer's
// buffered bytes are.

#include "FrameCheck.hpp"
#include "ws/Opening.hpp"
#include "ws/OpeningParser.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace corvantis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ws::OpeningParser parser;
    ws::prepareOpeningParser(parser);
    beast::error_code ec;
    auto used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), ec);
    if (ec || !parser.is_header_done()) return 0;
    if (used > bytes.size()) std::abort();

    const auto& header = parser.get();
    if (auto refusal = ws::refuseOpening(header)) {
        auto answer = textReply(closingShape(header), refusal->status, refusal->message);
        (void)answer;
        return 0;
    }
    if (header.count(http::field::origin) == 1 && !ws::isLauncherPage(header[http::field::origin])) std::abort();
    auto reply = ws::switchingReply(header[http::field::sec_websocket_key]);
    // The accept value is always 28 Base64 characters, whatever the key.
    constexpr std::size_t fixed = sizeof("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                         "Connection: Upgrade\r\nSec-WebSocket-Accept: \r\n\r\n") - 1;
    if (reply.size() != fixed + 28 || !reply.ends_with("\r\n\r\n")) std::abort();

    ws::MemorySource rest(bytes.substr(used));
    ws::readAllFrames(rest);
    return 0;
}
