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
// looks like a JSON object, so that a stray form post cannot replace it. The
// answer waits for the disk: a 204 tells the page its record is kept, and a
// 500 that it must keep the record itself and try again.
std::optional<Reply> writeSave(const RouteContext& context, Request& request, ReplyLater& later) {
    auto record = std::move(request.body());
    if (record.empty() || record.front() != '{') return textReply(request, http::status::bad_request, "bad save");
    context.saves.write(std::move(record), [&log = context.log, request = std::move(request),
                                            respond = later.respond()](const Result<void, SaveError>& written) mutable {
        if (written) return respond(emptyReply(request, http::status::no_content));
        log.report("save", message(written.error()));
        respond(textReply(request, http::status::internal_server_error, "save not written"));
    });
    return std::nullopt;
}

Reply quit(const RouteContext& context, const Request& request) {
    auto timer = std::make_shared<boost::asio::steady_timer>(context.executor, quitDelay);
    timer->async_wait([timer, quit = context.quit](const boost::system::error_code&) { quit(); });
    return emptyReply(request, http::status::no_content);
}

}  // namespace

void addLauncherRoutes(Router& router, RouteContext context) {
    auto shared = std::make_shared<const RouteContext>(std::move(context));
    router.fallback([shared](Request& request, ReplyLater&) -> std::optional<Reply> { return index(*shared, request); });
    router.exact("/api/save", [shared](Request& request, ReplyLater& later) -> std::optional<Reply> {
        if (request.method() == http::verb::post) return writeSave(*shared, request, later);
        return readSave(*shared, request);
    });
    router.exact("/api/ping", [shared](Request& request, ReplyLater&) -> std::optional<Reply> {
        markSeen(shared->lastSeen);
        return emptyReply(request, http::status::no_content);
    });
    router.exact("/api/host/start", [shared](Request& request, ReplyLater&) -> std::optional<Reply> {
        return ws::startHosting(shared->hosting, request);
    });
    router.exact("/api/quit", [shared](Request& request, ReplyLater&) -> std::optional<Reply> {
        return quit(*shared, request);
    });
}

}  // namespace corvantis
