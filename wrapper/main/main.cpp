// The launcher: serve the game on loopback, open the browser on it, and stay
// exactly as long as a page keeps calling.

#include "platform/Platform.hpp"
#include "server/Folders.hpp"
#include "server/LaunchConfig.hpp"
#include "server/Lifetime.hpp"
#include "server/PingClient.hpp"
#include "server/Server.hpp"

#include <atomic>
#include <cstdint>

using namespace corvantis;

namespace {

constexpr const char* caption = "Corvantis";
constexpr std::chrono::seconds pingTimeout{2};

// The port is taken: if anything answers there, it is most likely our own
// first copy, and the player only wants a browser on it.
int handOver(const std::string& port, const std::string& why) {
    if (!pingLauncher(port, pingTimeout)) {
        platform::messageBox(caption, "Corvantis could not start its local server: " + why);
        return 1;
    }
    (void)platform::openBrowser(baseURL(port));
    return 0;
}

}  // namespace

int main() {
    QuitSignal quit;
    std::atomic<std::int64_t> lastSeen{0};
    const auto port = configuredPort();

    auto server = startServer(
        {
            .port = port,
            .dataDir = dataDir(),
            .lastSeen = lastSeen,
            .quit = [&quit] { quit.raise(); },
        },
        {.relayFirstPort = relayFirstPort()});
    if (!server) return handOver(port, message(server.error()));

    const auto url = (*server)->url();
    if (!platform::openBrowser(url)) platform::messageBox(caption, "Open " + url + " in your web browser to play.");

    SystemClock clock;
    waitForBrowser(quit, lastSeen, clock);
    (*server)->stop();
    return 0;
}
