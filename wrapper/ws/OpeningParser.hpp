#pragma once

#include "server/Http.hpp"

namespace corvantis::ws {

using OpeningParser = http::request_parser<http::empty_body>;

// The limits an opening request is read under, on the wire and in the
// fuzzer alike.
void prepareOpeningParser(OpeningParser& parser);

}  // namespace corvantis::ws
