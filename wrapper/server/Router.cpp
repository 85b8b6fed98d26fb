/*
 * Guards and routes requests: admit judges the header and stamps the time, then dispatch looks up
 * the path and runs its handler, turning exceptions into a 500. The route tables have no lock, so
 * register routes before serving starts.
 */
#include "server/Router.hpp"

#include "server/Lifetime.hpp"

namespace corvantis {

Router::Router(HostGuard guard, std::atomic<std::int64_t>& lastSeen, FailureLog& log)
    : guard_(std::move(guard)), lastSeen_(lastSeen), log_(log) {}

void Router::exact(std::string path, Handler handler) { exact_.push_back({std::move(path), std::move(handler)}); }

void Router::prefix(std::string prefix, Handler handler) {
    prefixes_.push_back({std::move(prefix), std::move(handler)});
}

void Router::fallback(Handler handler) { fallback_ = std::move(handler); }

Admission Router::admit(const http::request_header<>& header) const {
    auto verdict = guard_.judge(header);
    if (verdict == Admission::admitted) markSeen(lastSeen_);
    return verdict;
}

const Handler* Router::find(std::string_view path) const {
    // Within each table the first match in order of registration wins: "/a/" added before "/a/b/"
    // also takes "/a/b/c".
    for (const auto& route : exact_)
        if (route.path == path) return &route.handler;
    for (const auto& route : prefixes_)
        if (path.starts_with(route.path)) return &route.handler;
    if (fallback_) return &fallback_;
    return nullptr;
}

std::optional<Reply> Router::dispatch(Request& request, ReplyLater& later) const {
    try {
        // An empty result is passed on as it is: the handler will answer later.
        if (const auto* handler = find(requestPath(request.target()))) return (*handler)(request, later);
        return textReply(request, http::status::not_found, "404 page not found");
    } catch (const std::exception& error) {
        log_.report("handler", error.what());
    } catch (...) {
        log_.report("handler", "unknown exception");
    }
    // Reached only after a catch, since both paths through the try return.
    return textReply(request, http::status::internal_server_error, "internal error");
}

}  // namespace corvantis
