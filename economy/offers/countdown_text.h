#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CountdownText {

// `format` with every "D" replaced by the span's whole days, "H" by its hours (0-23), "M" by
// its minutes (0-59) and "S" by its seconds (0-59), in plain decimal digits; the components of
// a negative span are negative. Empty for an empty format. Written into `out`, whose capacity is
// reused, so a countdown shown every frame allocates nothing once warmed up.
void Format(std::string_view format, std::int64_t spanTicks, std::string& out);
std::string Format(std::string_view format, std::int64_t spanTicks);

}  // namespace CountdownText
