#include "server/Router.hpp"

#include "server/Lifetime.hpp"

namespace corvantis {

Router::Router(HostGuard guard, std::atomic<std::int64_t>& lastSeen) : guard_(std::move(guard)), lastSeen_(lastSeen) {}

void Router::exact(std::string path, Handler handler) { exact_.push_back({std::move(path), std::move(handler)}); }

void Router::prefix(std::string prefix, Handler handler) {
    prefixes_.push_back({std::move(prefix), std::move(handler)});
}

void Router::fallback(Handler handler) { fallback_ = std::move(handler); }

Admission Router::admit(const http::request_header<>& header) const {
    auto verdict = guard_.judge(header);
    if (verdict == Admission::admitted) lastSeen_.store(unixNow());
    return verdict;
}

Reply Router::dispatch(Request& request) const {
    auto path = requestPath(request.target());
    for (const auto& route : exact_)
        if (route.path == path) return route.handler(request);
    for (const auto& route : prefixes_)
        if (path.starts_with(route.path)) return route.handler(request);
    if (fallback_) return fallback_(request);
    return textReply(request, http::status::not_found, "404 page not found");
}

}  // namespace corvantis
