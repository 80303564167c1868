#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KxGamelift {

// `text` as an absolute URI in canonical form: scheme and host in lower case, and every byte
// that may not stand in a URI (spaces, quotes, control and non-ASCII bytes, a "%" that starts no
// escape) percent-encoded. Delimiters ("?", "&", "=", "/", ...) and existing escapes stay as they
// are. None when the text is not an absolute URI: a scheme, "://" and a host, and a port, when
// given, of digits.
std::optional<std::string> CanonicalAbsoluteUri(std::string_view text);

}  // namespace KxGamelift
