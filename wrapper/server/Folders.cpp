#include "server/Folders.hpp"

#include "platform/Platform.hpp"

namespace corvantis {

std::filesystem::path dataDir() {
    auto base = platform::configHome();
    if (base.empty()) base = platform::tempDir();
    auto folder = base / "Corvantis";
    platform::makeDirectories(folder);
    return folder;
}

std::filesystem::path exeDir() {
    auto exe = platform::executablePath();
    if (exe.empty() || !exe.has_parent_path()) return ".";
    return exe.parent_path();
}

}  // namespace corvantis
