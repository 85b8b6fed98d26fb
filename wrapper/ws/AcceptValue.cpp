#include "ws/AcceptValue.hpp"

#include <boost/beast/core/detail/base64.hpp>
#include <openssl/evp.h>

#include <array>

namespace corvantis::ws {

std::string acceptValue(std::string_view key) {
    constexpr std::string_view guid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string text;
    text.reserve(key.size() + guid.size());
    text.append(key).append(guid);

    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    // SHA-1 is always there in OpenSSL, so this cannot fail short of memory;
    // an empty answer would then only make the browser refuse the link.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1) return {};

    namespace base64 = boost::beast::detail::base64;
    std::string encoded(base64::encoded_size(size), '\0');
    encoded.resize(base64::encode(encoded.data(), digest.data(), size));
    return encoded;
}

}  // namespace corvantis::ws
