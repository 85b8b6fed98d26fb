#pragma once

#include <filesystem>

namespace corvantis {

// The launcher's own folder "Corvantis" inside the per-user configuration
// folder, or inside the temporary folder where there is none. It is created
// if missing; a failure to create it shows later, when files are written.
std::filesystem::path dataDir();

// The folder holding the running executable; "." when that is unknown.
std::filesystem::path exeDir();

}  // namespace corvantis
