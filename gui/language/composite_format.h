#pragma once

#include <span>
#include <string>
#include <string_view>

#include "gui/language/format_value.h"

namespace Language {

// The standard composite formatting of localised texts: each item "{index[,alignment][:format]}"
// becomes its value (padded with spaces to the alignment's width, on the left for a positive one),
// "{{" and "}}" become braces. An item whose index has no value, and any malformed item or lone
// brace, stays as written; the call then logs a warning naming the text and returns false.
bool AppendComposite(std::string& out, std::string_view format, std::span<const FormatValue> values);

// Turns every two-character sequence backslash-n into a line break, in place.
void ReplaceEscapedLineBreaks(std::string& text);

}  // namespace Language
