#include "ws/OpeningParser.hpp"

namespace corvantis::ws {

void prepareOpeningParser(OpeningParser& parser) {
    // The host's own page sends the browser's cookies for 127.0.0.1, other
    // local apps' among them, as it does to the front.
    parser.header_limit(maxHeaderBytes);
}

}  // namespace corvantis::ws
