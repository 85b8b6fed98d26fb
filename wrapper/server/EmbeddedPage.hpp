#pragma once

#include <span>

namespace corvantis {

// The whole game page, linked into the executable as it was built.
std::span<const char> embeddedPage();

}  // namespace corvantis
