#pragma once

#include "server/FailureLog.hpp"
#include "server/HostGuard.hpp"
#include "server/Http.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvantis {

// How a route answers after its handler has returned (the save route, once
// the record is on disk). Callable from any thread, once.
using Respond = std::move_only_function<void(Reply reply)>;

// The connection's side of an answer given later.
class ReplyLater {
public:
    // The means to answer the request being dispatched.
    virtual Respond respond() = 0;

protected:
    ~ReplyLater() = default;
};

// Gives the answer, or nothing when it will answer through `later.respond()`.
using Handler = std::function<std::optional<Reply>(Request& request, ReplyLater& later)>;

// Finds the handler for a path: exact paths first, then path prefixes such
// as "/ph/", then the fallback that takes everything else. Every request
// passes the host guard before any of them, and each one admitted counts as
// a sign of life.
class Router {
public:
    Router(HostGuard guard, std::atomic<std::int64_t>& lastSeen, FailureLog& log);

    void exact(std::string path, Handler handler);
    void prefix(std::string prefix, Handler handler);
    void fallback(Handler handler);

    // Called on the header alone, before any body is read; an admitted
    // request is stamped as a sign of life.
    Admission admit(const http::request_header<>& header) const;

    // A handler that throws is answered 500: the connection, and the page
    // waiting on it, hear that something failed.
    std::optional<Reply> dispatch(Request& request, ReplyLater& later) const;

private:
    struct Route {
        std::string path;
        Handler handler;
    };

    const Handler* find(std::string_view path) const;

    HostGuard guard_;
    std::atomic<std::int64_t>& lastSeen_;
    FailureLog& log_;
    std::vector<Route> exact_;
    std::vector<Route> prefixes_;
    Handler fallback_;
};

}  // namespace corvantis
