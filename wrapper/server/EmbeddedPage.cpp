#include "server/EmbeddedPage.hpp"

// Defined by EmbeddedPage.S, which the assembler fills from the built page
// file: tens of megabytes cost no compile time that way.
extern "C" const char corvantis_page_begin[];
extern "C" const char corvantis_page_end[];

namespace corvantis {

std::span<const char> embeddedPage() { return {corvantis_page_begin, corvantis_page_end}; }

}  // namespace corvantis
