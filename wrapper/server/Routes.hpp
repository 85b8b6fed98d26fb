#pragma once

#include "server/Router.hpp"
#include "server/SaveFile.hpp"
#include "server/SaveWriter.hpp"
#include "ws/Hosting.hpp"

#include <boost/asio/any_io_executor.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

namespace corvantis {

// Long enough for the 204 to reach the page before the process ends.
inline constexpr std::chrono::milliseconds quitDelay{150};

struct RouteContext {
    std::span<const char> page;
    const SaveFile& save;
    SaveWriter& saves;
    FailureLog& log;
    std::atomic<std::int64_t>& lastSeen;
    std::function<void()> quit;
    boost::asio::any_io_executor executor;
    ws::Hosting& hosting;
};

// The page, the save record, the heartbeat, quit and the start of hosting.
void addLauncherRoutes(Router& router, RouteContext context);

}  // namespace corvantis
