/*
 * Percent-encodes text byte by byte, so a multi-byte UTF-8 character yields one %XX group for each
 * of its bytes.
 */
#include "platform/http/url_encode.h"

namespace platform {

namespace {
bool Unreserved(const unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

std::string PercentEncode(const std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char raw : text) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside kHex; as
        // unsigned, 0xC3 gives "%C3".
        const auto c = static_cast<unsigned char>(raw);
        if (Unreserved(c)) {
            encoded.push_back(raw);
            continue;
        }
        encoded.push_back('%');
        encoded.push_back(kHex[c >> 4]);
        encoded.push_back(kHex[c & 0x0F]);
    }
    return encoded;
}

}  // namespace platform
