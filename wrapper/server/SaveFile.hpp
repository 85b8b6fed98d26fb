#pragma once

#include "common/Error.hpp"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace corvantis {

enum class SaveError { write, replace };

std::string_view describe(SaveError code);

// save.json, always one complete record: each write goes to save.json.tmp,
// reaches the disk and is then renamed over the old file. Writes are taken
// one at a time so that two never share the temporary file.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path folder);

    // The stored bytes; empty when there is no readable file.
    std::string read() const;

    Result<void, SaveError> write(std::string_view record);

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
    std::filesystem::path temporary_;
    std::mutex writing_;
};

}  // namespace corvantis
