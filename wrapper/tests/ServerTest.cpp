/*
 * Runs the real server on a free loopback port and checks it from outside, over HTTP and raw
 * connections, against the save file, the failure log, lastSeen and the quit calls. The fixture
 * starts a server with default settings before each test; serveWith replaces it when a test needs
 * other deadlines or a connection cap. Folder, log and counters belong to the fixture and outlive
 * such a restart, while the port is read anew. Tests that provoke a failure mostly end with an
 * ordinary request, to show that the service goes on.
 */
#include "server/Server.hpp"

#include "server/QuitSignal.hpp"
#include "server/Routes.hpp"
#include "support/HttpClient.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

namespace corvantis {
namespace {

using namespace std::chrono_literals;

using testing::HttpAnswer;
using testing::HttpCall;
using testing::RawConnection;
using testing::httpCall;
using testing::httpGet;
using testing::httpPost;
using testing::readFile;

// What the server wrote to its failure log.
class LogLines {
public:
    void add(std::string_view line) {
        // The server may log from its own threads while the test reads, so each access to lines_
        // takes the lock.
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    }
    std::vector<std::string> all() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }
    std::size_t count(std::string_view part) const {
        // Works on a copy and must not hold the lock itself: all() takes the same non-recursive
        // mutex.
        auto lines = all();
        return std::ranges::count_if(lines, [&](const auto& line) { return line.find(part) != std::string::npos; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override { serveWith({}); }

    // (Re)starts the server with these settings, its log going to `logged`.
    void serveWith(ServerSettings settings) {
        // The old server goes before the new one starts, so two never share the save folder. An
        // ASSERT that fails below leaves server null.
        server.reset();
        settings.log = [this](std::string_view line) { logged.add(line); };
        // Port "0" lets the system pick a free one, so tests can run side by side. It also means
        // that each restart may change the port, and request text holding a Host must be built
        // after this call.
        auto started = startServer(
            {
                .port = "0",
                .dataDir = folder.path(),
                .lastSeen = lastSeen,
                .quit =
                    [this] {
                        // Counts each call, since the one-shot signal alone could not tell one
                        // quit from two.
                        ++quitCalls;
                        quit.raise();
                    },
            },
            settings);
        ASSERT_TRUE(started) << message(started.error());
        server = std::move(*started);
        port = server->port();
    }

    std::string host() const { return "localhost:" + std::to_string(port); }
    std::filesystem::path saveFile() const { return folder.path() / "save.json"; }
    std::string ping(bool keepAlive = true) const {
        return "GET /api/ping HTTP/1.1\r\nHost: " + host() + "\r\n" + (keepAlive ? "" : "Connection: close\r\n") +
               "\r\n";
    }

    testing::TempDir folder;
    LogLines logged;
    std::atomic<std::int64_t> lastSeen{0};
    std::atomic<int> quitCalls{0};
    QuitSignal quit;
    // Declared after the folder, log, lastSeen and signal it uses, so it is destroyed before them.
    std::unique_ptr<RunningServer> server;
    std::uint16_t port = 0;
};

TEST_F(ServerTest, ListensOnLoopbackAndNamesItsUrl) {
    EXPECT_NE(port, 0);
    EXPECT_EQ(server->url(), "http://localhost:" + std::to_string(port) + "/");
}

TEST_F(ServerTest, TakenPortIsAnError) {
    std::atomic<std::int64_t> otherSeen{0};
    // The fixture's server already holds this port. The message has to name the port, and a port
    // that is no number gets a different code, so a caller can tell the two apart.
    auto second = startServer({.port = std::to_string(port), .dataDir = folder.path(), .lastSeen = otherSeen});
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code, ServerError::listen);
    EXPECT_NE(message(second.error()).find(std::to_string(port)), std::string::npos);
    auto nonsense = startServer({.port = "seven", .dataDir = folder.path(), .lastSeen = otherSeen});
    ASSERT_FALSE(nonsense);
    EXPECT_EQ(nonsense.error().code, ServerError::badPort);
}

struct RouteCase {
    const char* name;
    const char* method;
    const char* target;
    unsigned status;
    const char* contentType;  // "" for none
    const char* cacheControl; // "" for none
    // nullptr skips the check, while "" demands an empty body; the index rows skip it because the
    // page has a test of its own.
    const char* body;         // nullptr: not checked here
};

const RouteCase routeCases[] = {
    {"favicon", "GET", "/favicon.ico", 204, "", "", ""},
    {"heartbeat", "GET", "/api/ping", 204, "", "", ""},
    {"heartbeat by POST", "POST", "/api/ping", 204, "", "", ""},
    {"heartbeat with a query", "GET", "/api/ping?t=1", 204, "", "", ""},
    {"index", "GET", "/", 200, "text/html; charset=utf-8", "no-store", nullptr},
    {"index by name", "GET", "/index.html", 200, "text/html; charset=utf-8", "no-store", nullptr},
    {"index by any method", "DELETE", "/", 200, "text/html; charset=utf-8", "no-store", nullptr},
    {"near miss of the index", "GET", "/index.htm", 404, "text/plain; charset=utf-8", "", "404 page not found\n"},
    {"unknown path", "GET", "/nothing/here", 404, "text/plain; charset=utf-8", "", "404 page not found\n"},
    {"api path not served", "GET", "/api/pingx", 404, "text/plain; charset=utf-8", "", "404 page not found\n"},
    {"save before any write", "GET", "/api/save", 200, "application/json", "no-store", ""},
    {"save read by PUT", "PUT", "/api/save", 200, "application/json", "no-store", ""},
};

TEST_F(ServerTest, RoutesAnswerAsDocumented) {
    for (const auto& c : routeCases) {
        auto answer = httpCall(port, {.method = c.method, .target = c.target});
        EXPECT_EQ(answer.status, c.status) << c.name << " " << answer.error;
        // An expected "" means the header is absent or empty, so one comparison serves rows with
        // and without it.
        EXPECT_EQ(answer.header("content-type"), c.contentType) << c.name;
        EXPECT_EQ(answer.header("cache-control"), c.cacheControl) << c.name;
        if (c.body) {
            EXPECT_EQ(answer.body, c.body) << c.name;
        }
        // HTTP forbids Content-Length on a 204 answer, so even a length of 0 would be wrong here.
        if (c.status == 204) {
            EXPECT_FALSE(answer.has("content-length")) << c.name;
        }
    }
}

TEST_F(ServerTest, IndexIsTheEmbeddedPageByteForByte) {
    auto page = readFile(CORVANTIS_PAGE_FILE);
    // If the page file were empty, an empty answer would pass the comparisons below and prove
    // nothing.
    ASSERT_FALSE(page.empty());
    auto answer = httpGet(port, "/");
    EXPECT_EQ(answer.body, page);
    auto head = httpCall(port, {.method = "HEAD", .target = "/"});
    EXPECT_EQ(head.status, 200u);
    // HEAD has to announce the length that GET would send, though no body follows.
    EXPECT_EQ(head.header("content-length"), std::to_string(page.size()));
}

struct GuardWireCase {
    const char* name;
    std::string host;  // "-" sends none
    std::string origin;  // "" sends none
    unsigned status;
    std::string target = "/api/ping";
    // Sent after the fields above, so a Host in here becomes a second Host header rather than
    // replacing the first.
    std::vector<std::pair<std::string, std::string>> more = {};
};

TEST_F(ServerTest, GuardDecidesBeforeAnyRoute) {
    auto p = std::to_string(port);
    const GuardWireCase cases[] = {
        {"name and port", "localhost:" + p, "", 204},
        {"address and port", "127.0.0.1:" + p, "", 204},
        {"own origin", "localhost:" + p, "http://localhost:" + p, 204},
        {"name without port", "localhost", "", 403},
        {"IPv6 loopback", "[::1]:" + p, "", 403},
        {"missing host", "-", "", 403},
        {"https origin", "localhost:" + p, "https://localhost:" + p, 403},
        {"null origin", "localhost:" + p, "null", 403},
        {"origin on another port", "localhost:" + p, "http://localhost:1", 403},
        {"fetch from our own page", "localhost:" + p, "", 204, "/api/ping", {{"Sec-Fetch-Site", "same-origin"}}},
        {"another site's image", "localhost:" + p, "", 403, "/api/ping", {{"Sec-Fetch-Site", "cross-site"}}},
        {"host twice", "localhost:" + p, "", 400, "/api/ping", {{"Host", "evil.example"}}},
        {"absolute-form target", "localhost:" + p, "", 204, "http://localhost:" + p + "/api/ping?t=1"},
        {"absolute-form index", "localhost:" + p, "", 200, "http://127.0.0.1:" + p + "/index.html"},
        {"absolute-form elsewhere", "localhost:" + p, "", 403, "http://evil.example/api/ping"},
    };
    for (const auto& c : cases) {
        // Leaving out the headers is not enough for the "-" row: omitHost keeps the client from
        // adding a Host by itself.
        HttpCall call{.target = c.target, .omitHost = c.host == "-"};
        if (c.host != "-") call.headers.emplace_back("Host", c.host);
        if (!c.origin.empty()) call.headers.emplace_back("Origin", c.origin);
        call.headers.insert(call.headers.end(), c.more.begin(), c.more.end());
        auto answer = httpCall(port, call);
        EXPECT_EQ(answer.status, c.status) << c.name;
        if (c.status == 403 || c.status == 400) {
            EXPECT_EQ(answer.body, c.status == 403 ? "forbidden\n" : "bad request\n") << c.name;
            EXPECT_EQ(answer.header("content-type"), "text/plain; charset=utf-8") << c.name;
        }
    }
}

TEST_F(ServerTest, RefusedRequestsWriteNothingAndKeepNothingAlive) {
    auto p = std::to_string(port);
    // Only the Origin is foreign here. The record starts with a brace and would be stored if the
    // guard let it through, so the missing save file further down is real evidence.
    auto refused = httpCall(port, {.method = "POST",
                                   .target = "/api/save",
                                   .headers = {{"Origin", "http://evil.example"}},
                                   .body = "{\"notes\":999999}"});
    EXPECT_EQ(refused.status, 403u);
    EXPECT_EQ(httpCall(port, {.target = "/api/quit", .headers = {{"Host", "localhost"}}}).status, 403u);
    // Another site's <img src> or no-cors fetch: our Host, no Origin.
    EXPECT_EQ(httpCall(port, {.target = "/api/quit",
                              .headers = {{"Host", "localhost:" + p}, {"Sec-Fetch-Site", "cross-site"}}})
                  .status,
              403u);
    EXPECT_EQ(httpCall(port, {.method = "POST",
                              .target = "/api/save",
                              .headers = {{"Host", "localhost:" + p}, {"Host", "evil.example"}},
                              .body = "{\"notes\":999999}"})
                  .status,
              400u);
    // Quit is called only after a delay, so checking at once would miss a call already scheduled
    // by a refused request. Twice the delay leaves time for it to show.
    std::this_thread::sleep_for(quitDelay * 2);
    EXPECT_EQ(lastSeen.load(), 0);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(quitCalls.load(), 0);

    // Any admitted request is a sign of life, whatever it is answered.
    EXPECT_EQ(httpGet(port, "/no/such/page").status, 404u);
    EXPECT_GT(lastSeen.load(), 0);
}

TEST_F(ServerTest, SaveRoundTrip) {
    // The non-ASCII letter shows that the record passes as bytes, with no change of encoding on
    // the way to the file or back.
    const std::string record = R"({"notes":120,"owned":["a_red"],"name":"Åsa"})";
    auto written = httpPost(port, "/api/save", record);
    EXPECT_EQ(written.status, 204u);
    EXPECT_EQ(written.body, "");
    auto read = httpGet(port, "/api/save");
    EXPECT_EQ(read.status, 200u);
    EXPECT_EQ(read.body, record);
    EXPECT_EQ(readFile(saveFile()), record);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "save.json.tmp"));
}

TEST_F(ServerTest, SaveAcceptsOnlyWhatLooksLikeAnObject) {
    struct Case {
        const char* name;
        std::string body;
        unsigned status;
    };
    const Case cases[] = {
        {"a JSON array", "[1,2,3]", 400},
        {"an empty body", "", 400},
        {"leading white space", " {}", 400},
        {"a lone brace, stored unparsed", "{", 204},
    };
    // Gives the refused bodies something to damage: with no earlier record, a save wiped by
    // mistake would look the same as one left alone.
    ASSERT_EQ(httpPost(port, "/api/save", "{\"kept\":true}").status, 204u);
    for (const auto& c : cases) {
        // Read again for each row, because an accepted row changes the file that the next one has
        // to keep.
        auto before = readFile(saveFile());
        auto answer = httpPost(port, "/api/save", c.body);
        EXPECT_EQ(answer.status, c.status) << c.name;
        if (c.status == 400) {
            EXPECT_EQ(answer.body, "bad save\n") << c.name;
            EXPECT_EQ(readFile(saveFile()), before) << c.name;
        } else {
            EXPECT_EQ(readFile(saveFile()), c.body) << c.name;
        }
    }
}

TEST_F(ServerTest, OversizedBodiesAreRefusedAndStoreNothing) {
    const std::string kept = "{\"kept\":true}";
    ASSERT_EQ(httpPost(port, "/api/save", kept).status, 204u);

    std::string limit(maxBodyBytes, 'x');
    // Only the first byte has to look like an object, so a brace followed by x's passes that check
    // and leaves the size as the one thing tested.
    limit.front() = '{';
    EXPECT_EQ(httpPost(port, "/api/save", limit).status, 204u) << "exactly the limit is accepted";
    EXPECT_EQ(readFile(saveFile()), limit);

    auto over = limit + "x";
    // With a Content-Length the excess can be known from the header; a chunked body declares no
    // total, so the limit must also hold while the chunks are added up. In both cases one byte
    // over gives 413.
    for (bool chunked : {false, true}) {
        auto answer = httpCall(port, {.method = "POST", .target = "/api/save", .body = over, .chunked = chunked});
        EXPECT_EQ(answer.status, 413u) << (chunked ? "chunked" : "with length");
        EXPECT_EQ(answer.header("content-type"), "text/plain; charset=utf-8");
        EXPECT_EQ(readFile(saveFile()), limit) << "a cut-off record never replaces the save";
    }
    // The service carries on.
    EXPECT_EQ(httpGet(port, "/api/ping").status, 204u);
}

TEST_F(ServerTest, ConcurrentSavesLeaveOneWholeRecord) {
    constexpr int writers = 12;
    constexpr int writesEach = 15;
    // Both containers are filled before any thread starts and only read afterwards, so the threads
    // share them without a lock.
    std::set<std::string> sent;
    std::vector<std::vector<std::string>> records(writers);
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < writesEach; ++i) {
            // Different lengths, so that an interleaved or cut file shows.
            auto record = "{\"w\":" + std::to_string(w) + ",\"i\":" + std::to_string(i) + ",\"pad\":\"" +
                          std::string(1000 + 7919 * ((w * writesEach + i) % 23), char('a' + w)) + "\"}";
            records[w].push_back(record);
            sent.insert(record);
        }

    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    std::thread reader([&] {
        while (!done) {
            auto seen = readFile(saveFile());
            // Empty is allowed because the reader may come before the first save; anything else
            // must equal one whole record that was sent. The file and the served answer are
            // checked separately, as either could show a partial write.
            if (!seen.empty() && !sent.contains(seen)) ++badReads;
            auto served = httpGet(port, "/api/save").body;
            if (!served.empty() && !sent.contains(served)) ++badReads;
        }
    });
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([&, w] {
            for (const auto& record : records[w])
                if (httpPost(port, "/api/save", record).status != 204) ++failures;
        });
    for (auto& thread : threads) thread.join();
    // Set only after all writers have been joined, so the reader keeps checking for as long as
    // saves arrive.
    done = true;
    reader.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(badReads.load(), 0);
    EXPECT_TRUE(sent.contains(readFile(saveFile())));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "save.json.tmp"));
}

TEST_F(ServerTest, QuitAnswersFirstAndRaisesOnce) {
    auto first = httpGet(port, "/api/quit");
    auto second = httpGet(port, "/api/quit");
    EXPECT_EQ(first.status, 204u);
    EXPECT_EQ(second.status, 204u);
    // Returns on the first raise, and the second call may still be pending then; the pause below
    // lets it arrive before the count is taken. The signal here only sets a flag, so the server
    // keeps running and can answer the second request.
    EXPECT_TRUE(quit.waitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
    // Both delayed calls land on the same one-shot signal.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(quitCalls.load(), 2);
    EXPECT_TRUE(quit.raised());
}

TEST_F(ServerTest, GarbageGetsAnAnswerAndTheServiceGoesOn) {
    auto p = std::to_string(port);
    // Each line is a little over 3000 bytes, so 20 cookies make about 60 kB of header and 23 about
    // 69 kB. The table admits the first and refuses the second, which places the header limit
    // between them.
    auto cookies = [](int count, std::size_t size) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += "Cookie: app" + std::to_string(i) + "=" + std::string(size, 'c') + "\r\n";
        return lines;
    };
    // Wraps a body in an otherwise valid request, so that a 400 can only come from the chunk
    // framing. The valid body in the last row proves the wrapper itself by getting 204.
    auto chunked = [&](const std::string& body) {
        return "POST /api/save HTTP/1.1\r\nHost: localhost:" + p +
               "\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n" + body;
    };
    // The request with the zero byte needs its length, 19, spelled out; built from the bare
    // literal the string would end after "GET /". Among the chunk sizes, eighteen F digits need 72
    // bits and overflow a 64-bit count, while 100001 is hexadecimal for 1048577 and must be
    // refused on the announced size, since only one byte of it is sent. The HEAD row expects an
    // HTTP/1.0 answer, as the reply follows the version of the request.
    const std::pair<std::string, const char*> cases[] = {
        {"NOT HTTP AT ALL\r\n\r\n", "HTTP/1.1 400"},
        {"GET / HTTP/1.1\r\nHost: localhost:" + p + "\r\nContent-Length: nope\r\n\r\n", "HTTP/1.1 400"},
        {std::string("GET /\0 HTTP/1.1\r\n\r\n", 19), "HTTP/1.1 400"},
        {"GET / HTTP/1.1\r\nX: " + std::string(100000, 'a') + "\r\n\r\n", "HTTP/1.1 400"},
        // Methods without a name in the parser's table, refused and admitted.
        {"BREW /api/save HTTP/1.1\r\nHost: elsewhere\r\nContent-Length: 3\r\n\r\nabc", "HTTP/1.1 403"},
        {"BREW /api/ping HTTP/1.1\r\nHost: localhost:" + p + "\r\nConnection: close\r\n\r\n", "HTTP/1.1 204"},
        {"HEAD /api/save HTTP/1.0\r\nHost: localhost:" + p + "\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.0 413"},
        // Other local apps' cookies reach every localhost port.
        {"GET /api/ping HTTP/1.1\r\nHost: localhost:" + p + "\r\nConnection: close\r\n" + cookies(3, 3000) + "\r\n",
         "HTTP/1.1 204"},
        {"GET /api/ping HTTP/1.1\r\nHost: localhost:" + p + "\r\nConnection: close\r\n" + cookies(20, 3000) + "\r\n",
         "HTTP/1.1 204"},
        {"GET /api/ping HTTP/1.1\r\nHost: localhost:" + p + "\r\n" + cookies(23, 3000) + "\r\n", "HTTP/1.1 400"},
        // Chunked bodies whose framing is broken.
        {chunked("zz\r\n{}\r\n0\r\n\r\n"), "HTTP/1.1 400"},
        {chunked("-2\r\n{}\r\n0\r\n\r\n"), "HTTP/1.1 400"},
        {chunked("\r\n{}\r\n0\r\n\r\n"), "HTTP/1.1 400"},
        {chunked("FFFFFFFFFFFFFFFFFF\r\n{}\r\n0\r\n\r\n"), "HTTP/1.1 400"},
        {chunked("2\r\n{}XX0\r\n\r\n"), "HTTP/1.1 400"},
        {chunked("2;\x01\r\n{}\r\n0\r\n\r\n"), "HTTP/1.1 400"},
        {chunked("2 3\r\n{}\r\n0\r\n\r\n"), "HTTP/1.1 400"},
        {chunked("100001\r\n{"), "HTTP/1.1 413"},
        {chunked("2\r\n{}\r\n0\r\n\r\n"), "HTTP/1.1 204"},
    };
    for (const auto& [input, expected] : cases) {
        auto reply = testing::rawExchange(port, input);
        // Input and reply are cut in the message, since some inputs run to 100000 bytes.
        EXPECT_TRUE(reply.starts_with(expected)) << input.substr(0, 60) << " -> " << reply.substr(0, 80);
    }
    EXPECT_EQ(httpGet(port, "/api/ping").status, 204u);
}

TEST_F(ServerTest, KeepAliveCarriesSeveralRequests) {
    auto p = std::to_string(port);
    // Both requests go out together, so the second is already waiting while the first is answered.
    // Only the second asks to close, which ends the exchange after both answers. Their different
    // codes, 204 and 200, tell the two apart in the one stream.
    std::string two = "GET /api/ping HTTP/1.1\r\nHost: localhost:" + p + "\r\n\r\n" +
                      "GET /api/save HTTP/1.1\r\nHost: localhost:" + p + "\r\nConnection: close\r\n\r\n";
    auto reply = testing::rawExchange(port, two);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 204")) << reply;
    EXPECT_NE(reply.find("HTTP/1.1 200"), std::string::npos) << reply;
}

TEST_F(ServerTest, SaveThatCannotBeWrittenIsAnswered500AndKeepsTheOldRecord) {
    const std::string kept = "{\"kept\":true}";
    ASSERT_EQ(httpPost(port, "/api/save", kept).status, 204u);
    // A folder where the temporary file should go: fails as root too.
    const auto blocker = folder.path() / "save.json.tmp";
    // The inner folder keeps the blocker from being empty, so a plain remove of the temporary name
    // cannot clear it away.
    std::filesystem::create_directories(blocker / "inside");

    auto answer = httpPost(port, "/api/save", "{\"lost\":true}");
    EXPECT_EQ(answer.status, 500u);
    EXPECT_EQ(answer.body, "save not written\n");
    EXPECT_EQ(answer.header("content-type"), "text/plain; charset=utf-8");
    EXPECT_EQ(readFile(saveFile()), kept);
    EXPECT_EQ(httpGet(port, "/api/save").body, kept);
    // One failed save makes exactly one line; the successful saves and reads around it add none.
    EXPECT_EQ(logged.count("corvantis: save: "), 1u);

    // With the obstacle gone the same server must save again, so a failed write may leave no
    // lasting state behind.
    std::filesystem::remove_all(blocker);
    EXPECT_EQ(httpPost(port, "/api/save", "{\"later\":true}").status, 204u);
    EXPECT_EQ(readFile(saveFile()), "{\"later\":true}");
}

TEST_F(ServerTest, StalledClientsAreClosedAtTheirDeadline) {
    // Each case shortens one deadline and leaves the others long, so the
    // close shows which deadline applies where.
    struct Case {
        const char* name;
        void (*shorten)(ServerSettings&);
        std::string sent;
        bool answered;  // an answer comes before the close
        bool logged;    // a failed read is reported
    };
    auto p = std::to_string(port);
    // These lambdas capture nothing, which lets them convert to the plain function pointer in
    // Case.
    auto shortIdle = [](ServerSettings& s) { s.idleTimeout = 300ms; };
    auto shortHeader = [](ServerSettings& s) { s.headerTimeout = 300ms; };
    auto shortBody = [](ServerSettings& s) { s.bodyTimeout = 300ms; };
    const Case cases[] = {
        {"idle from the start", shortIdle, "", false, false},
        {"idle after an answer", shortIdle, "ping", true, false},
        {"header stalled", shortHeader, "GET /api/ping HTTP/1.1\r\nHost: ", false, true},
        {"body stalled", shortBody, "POST /api/save HTTP/1.1\r\nHost: @\r\nContent-Length: 100\r\n\r\n{\"a\":", false, true},
    };
    for (const auto& c : cases) {
        // 60 s is far beyond the 10 s the test waits for a close, so a stall governed by any
        // deadline but the shortened one fails the case.
        ServerSettings settings{.headerTimeout = 60s, .bodyTimeout = 60s, .idleTimeout = 60s};
        c.shorten(settings);
        serveWith(settings);
        auto sent = c.sent == "ping" ? ping() : c.sent;
        // The @ stands for the host because the table is built before serveWith, which may change
        // the port. ping() is called late for the same reason.
        if (auto at = sent.find('@'); at != std::string::npos) sent.replace(at, 1, host());

        RawConnection connection(port);
        connection.send(sent);
        std::string received;
        EXPECT_TRUE(connection.closesWithin(10s, &received)) << c.name;
        EXPECT_EQ(received.starts_with("HTTP/1.1 204"), c.answered) << c.name << ": " << received;
        if (!c.answered) {
            EXPECT_EQ(received, "") << c.name;
        }
        // The line follows the close by a moment.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        // Waits only when a line is expected, and stops as soon as it is there or after 10 s. The
        // idle rows go straight on and must have no line: a client that sends nothing more between
        // requests is no failed read.
        while (c.logged && logged.count("corvantis: read: ") == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        EXPECT_EQ(logged.count("corvantis: read: "), c.logged ? 1u : 0u) << c.name;
        EXPECT_EQ(httpGet(port, "/api/ping").status, 204u) << c.name;
        // Stopping the server first means that no line can still arrive while the total is
        // compared.
        server.reset();
        EXPECT_EQ(logged.all().size(), c.logged ? 1u : 0u) << c.name << ": nothing else is reported";
        // The log outlives each server, so the next case has to start its count from zero.
        logged.clear();
    }
    EXPECT_FALSE(std::filesystem::exists(saveFile())) << "a stalled body is never stored";
}

TEST_F(ServerTest, NewConnectionsGetInPastTheCap) {
    constexpr std::size_t cap = 4;
    const std::string stalledUpload = "POST /api/save HTTP/1.1\r\nHost: localhost:@\r\nContent-Length: 1000\r\n\r\n{";

    struct Case {
        const char* name;
        std::size_t uploads;  // fillers that stall in an upload; the rest idle
    };
    // Which one goes first when they differ is ConnectionsTest's table.
    const Case cases[] = {
        {"idle connections", 0},
        {"stalled uploads", cap},
    };
    for (const auto& c : cases) {
        // Starts afresh for each case, with room for exactly the fillers: the request made after
        // them is the fifth connection and needs one of the four places.
        serveWith({.maxConnections = cap});
        std::vector<std::unique_ptr<RawConnection>> fillers;
        for (std::size_t i = 0; i < cap; ++i) fillers.push_back(std::make_unique<RawConnection>(port));
        auto upload = stalledUpload;
        upload.replace(upload.find('@'), 1, std::to_string(port));
        for (std::size_t i = 0; i < c.uploads; ++i) fillers[i]->send(upload);
        // The idle ones but the first have just been used, so the first has
        // been idle longest; and stalled uploads have waited longer still.
        for (std::size_t i = std::max<std::size_t>(c.uploads, 1); i < cap; ++i)
            ASSERT_EQ(fillers[i]->exchange(ping()), 204u) << c.name;

        EXPECT_EQ(httpGet(port, "/api/ping").status, 204u) << c.name;

        // Exactly one filler made room.
        std::size_t closedAt = cap;
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (closedAt == cap && std::chrono::steady_clock::now() < deadline) {
            for (std::size_t i = 0; i < cap && closedAt == cap; ++i)
                if (!fillers[i]->open()) closedAt = i;
            if (closedAt == cap) std::this_thread::sleep_for(10ms);
        }
        ASSERT_LT(closedAt, cap) << c.name << ": no connection was closed to make room";
        // Making room must cost one connection, not several, so each of the other fillers has to
        // be still open.
        for (std::size_t i = 0; i < cap; ++i) {
            if (i == closedAt) continue;
            EXPECT_TRUE(fillers[i]->open()) << c.name << ": filler " << i;
        }
        // Only the idle case has a known order of use. When all four are stalled uploads, any one
        // of them may go, and the test asks only that exactly one did.
        if (c.uploads == 0) {
            EXPECT_EQ(closedAt, 0u) << "the connection idle longest goes first";
            EXPECT_EQ(fillers[cap - 1]->exchange(ping()), 204u) << "the others go on serving";
        }
        EXPECT_EQ(logged.count("corvantis: "), 0u) << c.name << ": closing to make room is no failure";
    }
}

}  // namespace
}  // namespace corvantis
