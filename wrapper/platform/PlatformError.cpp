#include "platform/Platform.hpp"

namespace corvantis::platform {

std::string_view describe(PlatformError code) {
    switch (code) {
        case PlatformError::openerMissing: return "no program to open the browser";
        case PlatformError::openerFailed: return "the browser could not be opened";
        case PlatformError::fileOpen: return "cannot create file";
        case PlatformError::fileWrite: return "cannot write file";
        case PlatformError::fileSync: return "cannot flush file to disk";
        case PlatformError::fileReplace: return "cannot replace file";
        case PlatformError::interfaceList: return "cannot list the network interfaces";
    }
    return "platform error";
}

}  // namespace corvantis::platform
