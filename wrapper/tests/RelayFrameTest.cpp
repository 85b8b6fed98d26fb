// Frame reading and the relay's frame headers, on bytes in memory.

#include "support/WsClient.hpp"
#include "ws/AcceptValue.hpp"
#include "ws/FrameHeader.hpp"
#include "ws/FrameReader.hpp"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::clientFrame;
using ws::MemorySource;
using ws::WsError;
namespace opcode = ws::opcode;

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) text.push_back(static_cast<char>(value));
    return text;
}

TEST(RelayFrame, ReadsWhatClientsSend) {
    struct Case {
        const char* name;
        std::string wire;
        std::uint8_t opcode;
        std::string payload;
    };
    const std::array<std::uint8_t, 4> key{0xA5, 0x00, 0xFF, 0x5A};
    const std::string large(70000, 'x');
    const Case cases[] = {
        {"masked text", clientFrame(opcode::text, "hello"), opcode::text, "hello"},
        {"unmasked text", clientFrame(opcode::text, "hello", std::nullopt), opcode::text, "hello"},
        {"empty ping", clientFrame(opcode::ping, ""), opcode::ping, ""},
        {"16-bit length, odd size", clientFrame(opcode::text, std::string(301, 'q'), key), opcode::text,
         std::string(301, 'q')},
        {"64-bit length", clientFrame(opcode::binary, large, key), opcode::binary, large},
        // FIN clear and RSV bits set are not looked at.
        {"first fragment with RSV bits", bytes({0x71, 0x02, 'o', 'k'}), opcode::text, "ok"},
        {"a short payload in the long form", bytes({0x81, 126, 0, 2, 'o', 'k'}), opcode::text, "ok"},
    };
    for (const auto& c : cases) {
        // Known to be whole with its last byte, and not before.
        EXPECT_TRUE(ws::startsWithWholeFrame(c.wire)) << c.name;
        for (std::size_t cut = 0; cut < c.wire.size(); cut += 1 + cut / 8)
            EXPECT_FALSE(ws::startsWithWholeFrame(std::string_view(c.wire).substr(0, cut))) << c.name << " cut at " << cut;
        MemorySource source(c.wire);
        auto frame = ws::readFrame(source);
        ASSERT_TRUE(frame) << c.name << ": " << message(frame.error());
        EXPECT_EQ(frame->opcode, c.opcode) << c.name;
        EXPECT_TRUE(frame->payload == c.payload) << c.name;
        EXPECT_EQ(source.left(), 0u) << c.name;
    }
}

TEST(RelayFrame, CutShortOrTooLargeFails) {
    struct Case {
        const char* name;
        std::string wire;
        WsError error;
        std::size_t left;  // bytes the reader did not take
    };
    auto withKey = [](std::string head) { return head + "\x01\x02\x03\x04" + "payload"; };
    const Case cases[] = {
        {"nothing", "", WsError::read, 0},
        {"one byte", bytes({0x81}), WsError::read, 0},
        {"16-bit length cut", bytes({0x81, 126, 0}), WsError::read, 0},
        {"64-bit length cut", bytes({0x81, 127, 0, 0, 0}), WsError::read, 0},
        {"mask key cut", bytes({0x81, 0x85, 1, 2}), WsError::read, 0},
        {"payload cut", bytes({0x81, 5, 'a', 'b'}), WsError::read, 0},
        // Refused on the length alone: the key and payload stay unread.
        {"one byte over 1 MiB", withKey(bytes({0x81, 0xFF, 0, 0, 0, 0, 0, 0x10, 0, 1})), WsError::tooLarge, 11},
        {"top bit of the length", withKey(bytes({0x81, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0})), WsError::tooLarge, 11},
    };
    for (const auto& c : cases) {
        MemorySource source(c.wire);
        auto frame = ws::readFrame(source);
        ASSERT_FALSE(frame) << c.name;
        EXPECT_EQ(frame.error().code, c.error) << c.name;
        EXPECT_EQ(source.left(), c.left) << c.name;
    }
    EXPECT_EQ(message(Error<WsError>{WsError::tooLarge}), "frame too large");
}

TEST(RelayFrame, ExactlyTheLimitIsAccepted) {
    auto wire = clientFrame(opcode::text, std::string(ws::maxPayload, 'm'));
    MemorySource source(wire);
    auto frame = ws::readFrame(source);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payload.size(), ws::maxPayload);
}

TEST(RelayFrame, HeadersUseTheShortestLengthForm) {
    struct Case {
        std::uint64_t length;
        std::string header;
    };
    const Case cases[] = {
        {0, bytes({0x81, 0})},
        {125, bytes({0x81, 125})},
        {126, bytes({0x81, 126, 0, 126})},
        {65535, bytes({0x81, 126, 0xFF, 0xFF})},
        {65536, bytes({0x81, 127, 0, 0, 0, 0, 0, 1, 0, 0})},
        {ws::maxPayload, bytes({0x81, 127, 0, 0, 0, 0, 0, 0x10, 0, 0})},
    };
    for (const auto& c : cases) {
        ws::FrameHeader header(opcode::text, c.length);
        std::string written(reinterpret_cast<const char*>(header.bytes().data()), header.bytes().size());
        EXPECT_EQ(written, c.header) << c.length;
    }
    ws::FrameHeader pong(opcode::pong, 3);
    EXPECT_EQ(pong.bytes()[0], 0x8A);
}

TEST(RelayFrame, AcceptValueIsTheOneOfRfc6455) {
    EXPECT_EQ(ws::acceptValue("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

}  // namespace
}  // namespace corvantis
