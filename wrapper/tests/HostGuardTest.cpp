#include "server/HostGuard.hpp"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

struct GuardCase {
    const char* name;
    const char* host;
    const char* origin;
    bool admitted;
};

const GuardCase guardCases[] = {
    {"address with port", "127.0.0.1:47615", "", true},
    {"name with port", "localhost:47615", "", true},
    {"name without port", "localhost", "", false},
    {"address without port", "127.0.0.1", "", false},
    {"IPv6 loopback with port", "[::1]:47615", "", false},
    {"another port", "localhost:47616", "", false},
    {"missing host", "", "", false},
    {"another site by name", "evil.example:47615", "", false},
    {"own origin by name", "localhost:47615", "http://localhost:47615", true},
    {"own origin by address", "127.0.0.1:47615", "http://127.0.0.1:47615", true},
    {"origin by the other name", "127.0.0.1:47615", "http://localhost:47615", true},
    {"origin over https", "localhost:47615", "https://localhost:47615", false},
    {"opaque null origin", "localhost:47615", "null", false},
    {"origin on another port", "localhost:47615", "http://localhost:8080", false},
    {"origin of another site", "localhost:47615", "http://evil.example", false},
    {"origin with a path", "localhost:47615", "http://localhost:47615/", false},
    {"scheme removed only once", "localhost:47615", "http://http://localhost:47615", false},
};

void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

class HostGuardCases : public ::testing::TestWithParam<GuardCase> {};

TEST_P(HostGuardCases, AdmitsOnlyItsOwnPage) {
    const auto& c = GetParam();
    EXPECT_EQ(HostGuard(47615).admits(c.host, c.origin), c.admitted) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Guard, HostGuardCases, ::testing::ValuesIn(guardCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (auto& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace corvantis
