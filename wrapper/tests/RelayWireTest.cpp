// The relay as peers meet it: a real front on loopback, hosting started
// through "/api/host/start", and raw-socket clients that write their own
// frames and check the relay's byte for byte.

#include "support/HttpClient.hpp"
#include "support/RelayHost.hpp"
#include "support/WsClient.hpp"
#include "ws/Frame.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace corvantis {
namespace {

using testing::WsClient;
using testing::WsOpening;
using testing::clientFrame;
using namespace std::chrono_literals;
namespace opcode = ws::opcode;

// Bytes that change along the payload, so a shifted or half-unmasked
// payload cannot pass for the one sent.
std::string pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('!' + (i * 31 + i / 251) % 90);
    return text;
}

class RelayWire : public ::testing::Test {
protected:
    void SetUp() override {
        relayPort = host.startHosting();
        ASSERT_NE(relayPort, 0);
    }

    std::unique_ptr<WsClient> join(const WsOpening& opening = {}) {
        auto client = std::make_unique<WsClient>(relayPort);
        EXPECT_EQ(client->open(opening), 101u) << client->answerHead() << client->answerBody();
        return client;
    }

    static void expectBye(WsClient& client) {
        auto frame = client.receive();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->first, 0x81) << "a whole text frame";
        EXPECT_FALSE(frame->masked);
        EXPECT_EQ(frame->payload, R"({"t":"bye"})");
        EXPECT_EQ(frame->payload.size(), 11u);
    }

    testing::RelayHost host;
    std::uint16_t relayPort = 0;
};

TEST_F(RelayWire, OpeningIsAnsweredWithTheExactSwitchingReply) {
    WsClient client(relayPort);
    ASSERT_EQ(client.open(), 101u);
    // The sample key of RFC 6455 and its accept value.
    EXPECT_EQ(client.answerHead(),
              "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n");
}

TEST_F(RelayWire, FramesArriveInTheShortestLengthForm) {
    struct Case {
        std::size_t size;
        unsigned lengthBits;
    };
    const Case cases[] = {{0, 7}, {125, 7}, {126, 16}, {65535, 16}, {65536, 64}, {ws::maxPayload, 64}};
    auto a = join();
    auto b = join();
    bool fromA = true;
    for (const auto& c : cases) {
        auto& sender = fromA ? *a : *b;
        auto& receiver = fromA ? *b : *a;
        auto payload = pattern(c.size);
        sender.send(opcode::text, payload);
        auto frame = receiver.receive(10s);
        ASSERT_TRUE(frame) << c.size;
        EXPECT_EQ(frame->first, 0x81) << c.size;
        EXPECT_FALSE(frame->masked) << c.size;
        EXPECT_EQ(frame->lengthBits, c.lengthBits) << c.size;
        EXPECT_EQ(frame->payload.size(), c.size);
        EXPECT_TRUE(frame->payload == payload) << c.size;
        fromA = !fromA;
    }
}

TEST_F(RelayWire, UnmaskedFramesAndBytesSentWithTheRequestAreRelayed) {
    auto a = join();
    // A client in a hurry: its first frame rides in the same packet as its
    // request, so the parser has it buffered when the connection is taken over.
    auto b = join({.after = clientFrame(opcode::text, "early") + clientFrame(opcode::text, "bare", std::nullopt)});
    for (const char* expected : {"early", "bare"}) {
        auto frame = a->receive();
        ASSERT_TRUE(frame) << expected;
        EXPECT_EQ(frame->payload, expected);
    }
}

TEST_F(RelayWire, MessagesAlreadyInAreNeverHeldBackForMore) {
    // Frames that come in together go on together, but never wait for one
    // that has only partly arrived, nor for the sender's leaving.
    auto a = join();
    auto b = join();
    auto second = clientFrame(opcode::text, "second");
    a->sendRaw(clientFrame(opcode::text, "first") + clientFrame(opcode::text, "also in") + second.substr(0, 5));
    for (const char* expected : {"first", "also in"}) {
        auto frame = b->receive(1s);
        ASSERT_TRUE(frame) << expected << " waited for the frame after it";
        EXPECT_EQ(frame->payload, expected);
    }
    a->sendRaw(second.substr(5) + clientFrame(opcode::text, "last words") + clientFrame(opcode::close, ""));
    for (const char* expected : {"second", "last words", R"({"t":"bye"})"}) {
        auto frame = b->receive();
        ASSERT_TRUE(frame) << expected;
        EXPECT_EQ(frame->payload, expected);
    }
}

TEST_F(RelayWire, AnAnnouncedLengthPastTheLimitEndsTheSenderAtOnce) {
    // Only the header is sent: the relay must give up on the length alone,
    // not wait for a payload that never comes.
    struct Case {
        const char* name;
        std::uint64_t length;
    };
    const Case cases[] = {{"one byte over 1 MiB", ws::maxPayload + 1}, {"top bit set", 1ull << 63}};
    auto stays = join();
    for (const auto& c : cases) {
        auto sender = join();
        std::string header{"\x81\xFF", 2};
        for (int shift = 56; shift >= 0; shift -= 8) header.push_back(static_cast<char>(c.length >> shift));
        header += "\x01\x02\x03\x04";
        sender->sendRaw(header);
        std::string after;
        EXPECT_TRUE(sender->endsWithin(5s, &after)) << c.name << ": got " << after.size() << " bytes";
        expectBye(*stays);
    }
}

TEST_F(RelayWire, WhenOneLeavesTheOtherHearsExactlyBye) {
    struct Case {
        const char* name;
        void (*leave)(WsClient&);
    };
    const Case cases[] = {
        {"connection closed", [](WsClient& c) { c.close(); }},
        {"close frame", [](WsClient& c) {
             c.send(opcode::close, "\x03\xE8");
             std::string after;
             EXPECT_TRUE(c.endsWithin(5s, &after)) << "no close frame is sent back, got " << after.size() << " bytes";
         }},
    };
    auto stays = join();
    for (const auto& c : cases) {
        auto leaves = join();
        c.leave(*leaves);
        expectBye(*stays);
        EXPECT_TRUE(stays->quietFor(200ms)) << c.name << ": the notice comes once";
    }
}

TEST_F(RelayWire, AThirdIsTurnedAwayUntilOneLeaves) {
    auto a = join();
    auto b = join();
    WsClient third(relayPort);
    EXPECT_EQ(third.open(), 503u);
    EXPECT_EQ(third.answerBody(), "room full\n");
    EXPECT_NE(third.answerHead().find("Content-Type: text/plain; charset=utf-8"), std::string::npos);

    a->close();
    expectBye(*b);
    auto c = join();
    c->send(opcode::text, "hello");
    auto frame = b->receive();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payload, "hello");
}

TEST_F(RelayWire, PingsAreAnsweredAndOtherFramesDropped) {
    auto a = join();
    auto b = join();
    a->send(opcode::binary, "binary");
    a->send(opcode::continuation, "continued");
    a->send(opcode::pong, "unasked pong");
    a->send(3, "reserved opcode");
    // A first fragment goes on as a whole message; its continuation does not.
    a->sendRaw(clientFrame(opcode::text, "first part", std::array<std::uint8_t, 4>{1, 2, 3, 4}, false));
    a->send(opcode::continuation, "second part");
    a->send(opcode::text, "after");
    for (const char* expected : {"first part", "after"}) {
        auto frame = b->receive();
        ASSERT_TRUE(frame) << expected;
        EXPECT_EQ(frame->first, 0x81);
        EXPECT_EQ(frame->payload, expected);
    }

    a->send(opcode::ping, "are you there");
    auto pong = a->receive();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->first, 0x80 | opcode::pong);
    EXPECT_EQ(pong->payload, "are you there");
    EXPECT_TRUE(b->quietFor(200ms)) << "a ping is the relay's to answer, not the other peer's";
}

TEST_F(RelayWire, FramesStayWholeWhenTwoThreadsWriteToOnePeer) {
    // The relay writes to b from a's thread (relayed texts) and from b's own
    // (pongs) at once; every frame must still arrive whole and in order.
    constexpr int count = 300;
    auto a = join();
    auto b = join();
    std::thread sending([&] {
        for (int i = 0; i < count; ++i) a->send(opcode::text, std::to_string(i) + ":" + pattern(1 + (i * 997) % 60000));
    });
    // Not reading for a moment fills b's buffers, so the relay's writes to b
    // go out in parts and wait; the pongs then meet a relayed frame halfway.
    std::this_thread::sleep_for(100ms);
    std::string pings;
    for (int i = 0; i < count; ++i) pings += clientFrame(opcode::ping, "ping " + std::to_string(i));
    b->sendRaw(pings);
    std::this_thread::sleep_for(100ms);

    int texts = 0;
    int pongs = 0;
    while (texts < count || pongs < count) {
        auto frame = b->receive(10s);
        ASSERT_TRUE(frame) << texts << " texts, " << pongs << " pongs";
        if (frame->opcode == opcode::text) {
            auto expected = std::to_string(texts) + ":" + pattern(1 + (texts * 997) % 60000);
            ASSERT_TRUE(frame->payload == expected) << "text " << texts;
            ++texts;
        } else {
            ASSERT_EQ(frame->opcode, opcode::pong);
            ASSERT_EQ(frame->payload, "ping " + std::to_string(pongs));
            ++pongs;
        }
    }
    sending.join();
}

TEST_F(RelayWire, OnlyLoopbackLauncherPagesMayOpenFromABrowser) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> headers;
        unsigned status;
    };
    const Case cases[] = {
        {"no Origin: not a browser", {}, 101},
        {"a launcher's page by name", {{"Origin", "http://localhost:47615"}}, 101},
        {"a launcher's page by address", {{"Origin", "http://127.0.0.1:5"}}, 101},
        {"another site", {{"Origin", "http://evil.example"}}, 403},
        {"another site on a loopback-looking name", {{"Origin", "http://localhost:47615.evil.example"}}, 403},
        {"credentials before another host", {{"Origin", "http://localhost:1@evil.example"}}, 403},
        {"https", {{"Origin", "https://localhost:47615"}}, 403},
        {"a file or sandboxed page", {{"Origin", "null"}}, 403},
        {"no port", {{"Origin", "http://localhost"}}, 403},
        {"the network address form of loopback", {{"Origin", "http://[::1]:47615"}}, 403},
        {"two origins", {{"Origin", "http://localhost:47615"}, {"Origin", "http://evil.example"}}, 403},
    };
    // It hears each admitted one leave, so the next finds a free place.
    auto watcher = join();
    for (const auto& c : cases) {
        WsClient client(relayPort);
        EXPECT_EQ(client.open({.headers = c.headers}), c.status) << c.name;
        if (c.status == 403) {
            EXPECT_EQ(client.answerBody(), "forbidden\n") << c.name;
            continue;
        }
        client.close();
        expectBye(*watcher);
    }
}

TEST_F(RelayWire, OnlyWebSocketOpeningsOnTheOnePath) {
    struct Case {
        const char* name;
        WsOpening opening;
        unsigned status;
        const char* body;
    };
    const Case cases[] = {
        {"no key", {.withKey = false}, 400, "websocket only\n"},
        {"an empty key", {.headers = {{"Sec-WebSocket-Key", ""}}, .withKey = false}, 400, "websocket only\n"},
        {"the front's index", {.target = "/"}, 404, "404 page not found\n"},
        {"a path below", {.target = "/ws/room"}, 404, "404 page not found\n"},
        {"the path with a query", {.target = "/ws?room=1"}, 101, ""},
    };
    auto watcher = join();
    for (const auto& c : cases) {
        WsClient client(relayPort);
        EXPECT_EQ(client.open(c.opening), c.status) << c.name;
        EXPECT_EQ(client.answerBody(), c.body) << c.name;
        if (c.status == 101) {
            client.close();
            expectBye(*watcher);
        }
    }
    EXPECT_TRUE(testing::rawExchange(relayPort, "NOT HTTP AT ALL\r\n\r\n").starts_with("HTTP/1.1 400"));
}

}  // namespace
}  // namespace corvantis
