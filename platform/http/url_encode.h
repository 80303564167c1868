#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` as a URL query value: every byte but the unreserved ones (letters, digits, '-', '.',
// '_', '~') becomes %XX in upper-case hex, so '&', '=', '?' and spaces never end the value.
std::string PercentEncode(std::string_view text);

}  // namespace platform
