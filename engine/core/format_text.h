#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The one formatter for "{0}" patterns of log and message texts: every "{n}" (n one or more
// decimal digits, so "{10}" is the eleventh value) is replaced by values[n]. A placeholder with
// no value for its index stays as written, so a missing value shows in the text instead of
// vanishing. Braces are otherwise plain text: "{", "}", "{x}" and "{}" are copied as they stand,
// and there is no escape form. Localised texts use gui's composite format instead.
std::string FormatText(std::string_view pattern, std::span<const std::string_view> values);
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace engine
