#pragma once

#include "server/HostGuard.hpp"
#include "server/Http.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvantis {

using Handler = std::function<Reply(Request&)>;

// Finds the handler for a path: exact paths first, then path prefixes such
// as "/ph/", then the fallback that takes everything else. Every request
// passes the host guard before any of them, and each one admitted counts as
// a sign of life.
class Router {
public:
    Router(HostGuard guard, std::atomic<std::int64_t>& lastSeen);

    void exact(std::string path, Handler handler);
    void prefix(std::string prefix, Handler handler);
    void fallback(Handler handler);

    // Called on the header alone, before any body is read; an admitted
    // request is stamped as a sign of life.
    Admission admit(const http::request_header<>& header) const;

    Reply dispatch(Request& request) const;

private:
    struct Route {
        std::string path;
        Handler handler;
    };

    HostGuard guard_;
    std::atomic<std::int64_t>& lastSeen_;
    std::vector<Route> exact_;
    std::vector<Route> prefixes_;
    Handler fallback_;
};

}  // namespace corvantis
