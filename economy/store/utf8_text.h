#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace KxLib::Store::Utf8Text {

// The bytes as UTF-8 text: well-formed sequences are kept, each maximal ill-formed
// subsequence becomes U+FFFD, as a UTF-8 decoder reads them.
std::string Decode(std::span<const std::uint8_t> bytes);

}  // namespace KxLib::Store::Utf8Text
