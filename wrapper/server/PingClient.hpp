#pragma once

#include "common/Error.hpp"

#include <chrono>
#include <string>

namespace corvantis {

enum class PingError { unreachable, timedOut };

std::string_view describe(PingError code);

// One GET to http://localhost:<port>/api/ping within `timeout` in all. Any
// HTTP answer counts, whatever its status: something serves that port.
Result<unsigned, PingError> pingLauncher(const std::string& port, std::chrono::milliseconds timeout);

}  // namespace corvantis
