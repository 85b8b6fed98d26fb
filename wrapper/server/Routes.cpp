#include "server/Routes.hpp"

#include "server/Lifetime.hpp"

#include <boost/asio/steady_timer.hpp>

#include <memory>

namespace corvantis {
namespace {

Reply index(const RouteContext& context, const Request& request) {
    auto path = requestPath(request.target());
    if (path == "/favicon.ico") return emptyReply(request, http::status::no_content);
    if (path == "/" || path == "/index.html")
        return viewReply(request, http::status::ok, {"text/html; charset=utf-8", "no-store"}, context.page);
    return textReply(request, http::status::not_found, "404 page not found");
}

Reply readSave(const RouteContext& context, const Request& request) {
    return bytesReply(request, http::status::ok, {"application/json", "no-store"}, context.save.read());
}

// The record is the page's own business; all that is checked is that it
// looks like a JSON object, so that a stray form post cannot replace it.
Reply writeSave(const RouteContext& context, const Request& request) {
    const auto& body = request.body();
    if (body.empty() || body.front() != '{') return textReply(request, http::status::bad_request, "bad save");
    // A failed write leaves the previous save.json whole, and the page
    // writes again on its next change; there is nothing it could do now.
    (void)context.save.write(body);
    return emptyReply(request, http::status::no_content);
}

Reply quit(const RouteContext& context, const Request& request) {
    auto timer = std::make_shared<boost::asio::steady_timer>(context.executor, quitDelay);
    timer->async_wait([timer, quit = context.quit](const boost::system::error_code&) { quit(); });
    return emptyReply(request, http::status::no_content);
}

}  // namespace

void addLauncherRoutes(Router& router, RouteContext context) {
    auto shared = std::make_shared<const RouteContext>(std::move(context));
    router.fallback([shared](Request& request) { return index(*shared, request); });
    router.exact("/api/save", [shared](Request& request) {
        if (request.method() == http::verb::post) return writeSave(*shared, request);
        return readSave(*shared, request);
    });
    router.exact("/api/ping", [shared](Request& request) {
        shared->lastSeen.store(unixNow());
        return emptyReply(request, http::status::no_content);
    });
    router.exact("/api/quit", [shared](Request& request) { return quit(*shared, request); });
}

}  // namespace corvantis
