/*
 * Keeps one record on disk by filling a temporary sibling and renaming it over the real file, so
 * read, which takes no lock, finds either the old record or the new one.
 */
#include "server/SaveFile.hpp"

#include "platform/Platform.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

namespace corvantis {

std::string_view describe(SaveError code) {
    switch (code) {
        case SaveError::write: return "cannot write the save";
        case SaveError::replace: return "cannot replace the save";
    }
    return "save error";
}

SaveFile::SaveFile(std::filesystem::path folder)
    : file_(folder / "save.json"), temporary_(folder / "save.json.tmp") {}

std::string SaveFile::read() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {};
    return bytes;
}

Result<void, SaveError> SaveFile::write(std::string_view record) {
    std::lock_guard lock(writing_);
    if (auto written = platform::writeFileDurably(temporary_, record); !written) {
        // The removal's own error is dropped so that the caller hears why the write failed.
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        return fail(SaveError::write, message(written.error()));
    }
    // Until this rename file_ is untouched, so a failure in either step leaves the previous record
    // in place.
    if (auto replaced = platform::replaceFile(temporary_, file_); !replaced) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        return fail(SaveError::replace, message(replaced.error()));
    }
    return {};
}

}  // namespace corvantis
