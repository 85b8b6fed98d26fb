#include "server/SaveFile.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

using testing::readFile;
using testing::writeFile;

// Failures are staged with folders where files should be: that works as
// root too, where permission bits would not stop a write.
TEST(SaveFile, FailedWritesKeepThePreviousRecord) {
    struct Case {
        const char* name;
        const char* blocker;  // a folder created at this name
        SaveError error;
    };
    const Case cases[] = {
        {"temporary file cannot be created", "save.json.tmp", SaveError::write},
        {"save cannot be replaced", "save.json", SaveError::replace},
    };
    for (const auto& c : cases) {
        testing::TempDir folder;
        SaveFile save(folder.path());
        const auto blocker = folder.path() / c.blocker;
        std::filesystem::create_directories(blocker / "inside");
        if (std::string(c.blocker) != "save.json") writeFile(save.path(), "{\"old\":1}");

        auto written = save.write("{\"new\":2}");
        ASSERT_FALSE(written) << c.name;
        EXPECT_EQ(written.error().code, c.error) << c.name;
        EXPECT_FALSE(message(written.error()).empty()) << c.name;
        if (std::string(c.blocker) != "save.json") {
            EXPECT_EQ(readFile(save.path()), "{\"old\":1}") << c.name;
        }
        if (std::string(c.blocker) != "save.json.tmp") {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "save.json.tmp")) << c.name;
        }
    }
}

TEST(SaveFile, MissingFileReadsEmpty) {
    testing::TempDir folder;
    EXPECT_EQ(SaveFile(folder.path() / "absent").read(), "");
}

}  // namespace
}  // namespace corvantis
