#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace corvantis {

// How long the service waits for a client, and how many it serves at once.
// The defaults are the launcher's; tests pass short ones.
struct ServerSettings {
    // From a request's first byte to the end of its header: a browser sends
    // a header in one piece, so only a stalled client takes this long.
    std::chrono::milliseconds headerTimeout = std::chrono::seconds(10);
    // For a whole body once its header is in (1 MiB at most, over loopback).
    std::chrono::milliseconds bodyTimeout = std::chrono::seconds(30);
    // For the next request on an open connection: well above the page's 4 s
    // heartbeat, so that the page's own connection stays open between calls.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
    // For one whole answer, the page included, to a client that reads it.
    std::chrono::milliseconds writeTimeout = std::chrono::seconds(30);
    // Open connections at once. Every new one gets in: past the limit the
    // connection that has waited longest on its client (idle, or stalled in
    // sending a request) is closed to make room, so that the page's own calls
    // always get through.
    std::size_t maxConnections = 256;
    // I/O threads, each with its own io_context; 0 takes half the cores,
    // from 2 to 8.
    unsigned threads = 0;
    // The LAN relay's first port; it takes the first free one of ten from
    // here. Tests move it off the launcher's own range.
    std::uint16_t relayFirstPort = 47600;
    // Where failure lines go; standard error when empty.
    std::function<void(std::string_view line)> log;
};

}  // namespace corvantis
