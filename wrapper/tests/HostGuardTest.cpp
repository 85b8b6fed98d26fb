/*
 * Checks how HostGuard judges a request by its target and its Host, Origin and Sec-Fetch-Site
 * fields, and how splitTarget takes a target apart. Each row of the guard table becomes a test of
 * its own, which builds a request header in memory, with no socket, and compares the verdict. The
 * rows are written for port 47615, the one the guard is built with, so the two must change
 * together.
 */
#include "server/HostGuard.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace corvantis {
namespace {

using Fields = std::vector<std::pair<const char*, const char*>>;

// An empty field list sends no Host at all, which is a different case from a Host with an empty
// value. The name also becomes part of the test's name.
struct GuardCase {
    const char* name;
    const char* target;
    Fields fields;  // in the order sent; repeats are sent as repeats
    Admission verdict;
};

constexpr auto admitted = Admission::admitted;
constexpr auto forbidden = Admission::forbidden;
// Kept apart from forbidden: the rows expect it for a repeated Host or Origin, even when both
// copies agree. A second Sec-Fetch-Site that says cross-site is forbidden instead.
constexpr auto malformed = Admission::malformed;

const GuardCase guardCases[] = {
    {"address with port", "/", {{"Host", "127.0.0.1:47615"}}, admitted},
    {"name with port", "/", {{"Host", "localhost:47615"}}, admitted},
    {"name without port", "/", {{"Host", "localhost"}}, forbidden},
    {"address without port", "/", {{"Host", "127.0.0.1"}}, forbidden},
    {"IPv6 loopback with port", "/", {{"Host", "[::1]:47615"}}, forbidden},
    {"another port", "/", {{"Host", "localhost:47616"}}, forbidden},
    {"missing host", "/", {}, forbidden},
    {"empty host", "/", {{"Host", ""}}, forbidden},
    {"another site by name", "/", {{"Host", "evil.example:47615"}}, forbidden},

    {"own origin by name", "/", {{"Host", "localhost:47615"}, {"Origin", "http://localhost:47615"}}, admitted},
    {"own origin by address", "/", {{"Host", "127.0.0.1:47615"}, {"Origin", "http://127.0.0.1:47615"}}, admitted},
    {"origin by the other name", "/", {{"Host", "127.0.0.1:47615"}, {"Origin", "http://localhost:47615"}}, admitted},
    {"origin over https", "/", {{"Host", "localhost:47615"}, {"Origin", "https://localhost:47615"}}, forbidden},
    {"opaque null origin", "/", {{"Host", "localhost:47615"}, {"Origin", "null"}}, forbidden},
    {"origin on another port", "/", {{"Host", "localhost:47615"}, {"Origin", "http://localhost:8080"}}, forbidden},
    {"origin of another site", "/", {{"Host", "localhost:47615"}, {"Origin", "http://evil.example"}}, forbidden},
    {"origin with a path", "/", {{"Host", "localhost:47615"}, {"Origin", "http://localhost:47615/"}}, forbidden},
    {"scheme removed only once", "/", {{"Host", "localhost:47615"}, {"Origin", "http://http://localhost:47615"}},
     forbidden},

    // Fetch metadata: what another site's image or no-cors fetch carries
    // instead of an Origin.
    {"fetch from our own page", "/", {{"Host", "localhost:47615"}, {"Sec-Fetch-Site", "same-origin"}}, admitted},
    {"address typed by the user", "/", {{"Host", "localhost:47615"}, {"Sec-Fetch-Site", "none"}}, admitted},
    {"cross-site load without origin", "/api/quit",
     {{"Host", "localhost:47615"}, {"Sec-Fetch-Site", "cross-site"}}, forbidden},
    {"same-site page on another port", "/", {{"Host", "localhost:47615"}, {"Sec-Fetch-Site", "same-site"}}, forbidden},
    {"cross-site despite our origin", "/",
     {{"Host", "localhost:47615"}, {"Origin", "http://localhost:47615"}, {"Sec-Fetch-Site", "cross-site"}}, forbidden},
    {"metadata present but empty", "/", {{"Host", "localhost:47615"}, {"Sec-Fetch-Site", ""}}, forbidden},
    {"metadata in capitals", "/", {{"Host", "localhost:47615"}, {"Sec-Fetch-Site", "Same-Origin"}}, forbidden},
    {"a second metadata copy saying cross-site", "/",
     {{"Host", "localhost:47615"}, {"Sec-Fetch-Site", "same-origin"}, {"Sec-Fetch-Site", "cross-site"}}, forbidden},

    // Repeated fields are judged as a whole, never by their first copy.
    {"host twice, ours first", "/api/save", {{"Host", "localhost:47615"}, {"Host", "evil.example"}}, malformed},
    {"host twice, ours second", "/api/save", {{"Host", "evil.example"}, {"Host", "localhost:47615"}}, malformed},
    {"host twice, both ours", "/", {{"Host", "localhost:47615"}, {"Host", "localhost:47615"}}, malformed},
    {"origin twice, ours first", "/",
     {{"Host", "localhost:47615"}, {"Origin", "http://localhost:47615"}, {"Origin", "http://evil.example"}}, malformed},

    // Absolute-form targets name their own host, and it must be ours too.
    {"absolute form, ours", "http://localhost:47615/api/ping", {{"Host", "localhost:47615"}}, admitted},
    {"absolute form by the other name", "http://127.0.0.1:47615/api/ping", {{"Host", "localhost:47615"}}, admitted},
    {"absolute form, scheme in capitals", "HTTP://localhost:47615/", {{"Host", "localhost:47615"}}, admitted},
    {"absolute form naming another site", "http://evil.example/api/ping", {{"Host", "localhost:47615"}}, forbidden},
    {"absolute form on another port", "http://localhost:8080/api/ping", {{"Host", "localhost:47615"}}, forbidden},
    {"absolute form over https", "https://localhost:47615/api/ping", {{"Host", "localhost:47615"}}, forbidden},
    {"absolute form with user info", "http://me@localhost:47615/", {{"Host", "localhost:47615"}}, forbidden},
    {"absolute form, host field elsewhere", "http://localhost:47615/", {{"Host", "evil.example"}}, forbidden},
    {"absolute form without host field", "http://localhost:47615/", {}, forbidden},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GuardCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

class HostGuardCases : public ::testing::TestWithParam<GuardCase> {};

TEST_P(HostGuardCases, AdmitsOnlyItsOwnPage) {
    const auto& c = GetParam();
    // The body type is empty because the verdict rests on the header alone.
    http::request<http::empty_body> request;
    request.target(c.target);
    // insert adds another field beside one of the same name, where set would replace it; the rows
    // with repeated fields depend on that.
    for (const auto& [name, value] : c.fields) request.insert(name, value);
    EXPECT_EQ(HostGuard(47615).judge(request), c.verdict) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Guard, HostGuardCases, ::testing::ValuesIn(guardCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest names may hold only letters, digits and underscores, so
                             // "absolute form, ours" becomes "absolute_form__ours". Row names must
                             // still differ after this change, or the suite has duplicate tests.
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (auto& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(RequestTarget, AbsoluteFormIsSplitIntoItsParts) {
    struct Case {
        const char* target;
        const char* scheme;
        const char* authority;
        const char* path;
    };
    const Case cases[] = {
        {"/api/ping?t=1", "", "", "/api/ping"},
        {"/index.html#top", "", "", "/index.html"},
        {"http://localhost:47615/api/ping?t=1", "http", "localhost:47615", "/api/ping"},
        {"http://localhost:47615", "http", "localhost:47615", "/"},
        {"http://localhost:47615?x", "http", "localhost:47615", "/"},
        {"/a/http://b/c", "", "", "/a/http://b/c"},
        {"*", "", "", "*"},
    };
    for (const auto& c : cases) {
        auto parts = splitTarget(c.target);
        EXPECT_EQ(parts.scheme, c.scheme) << c.target;
        EXPECT_EQ(parts.authority, c.authority) << c.target;
        EXPECT_EQ(parts.path, c.path) << c.target;
    }
}

}  // namespace
}  // namespace corvantis
