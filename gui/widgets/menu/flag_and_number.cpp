/*
 * Reads two-part texts strictly: both parts must read, or there is no value at all.
 */
#include "gui/widgets/menu/flag_and_number.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/prefs/number_text.h"
#include "foundation/util/string_extensions.h"

namespace {

constexpr std::string_view kSeparator = ";";

}  // namespace

// Nothing is trimmed, so "TRUE" reads as true but "true" with a space before it gives nullopt.
std::optional<bool> FlagAndNumber::ReadTruthValue(const std::string_view text) {
    if (StringExtensions::Equals(text, "true", StringComparison::OrdinalIgnoreCase)) return true;
    if (StringExtensions::Equals(text, "false", StringComparison::OrdinalIgnoreCase)) return false;
    return std::nullopt;
}

std::optional<FlagAndNumber> FlagAndNumber::Parse(const std::string_view text) {
    const std::vector<std::string> parts = StringExtensions::Split(text, kSeparator);
    if (parts.size() != 2) return std::nullopt;
    const std::optional<bool> flag = ReadTruthValue(parts[0]);
    const std::optional<int> number = NumberText::ParseInt(parts[1]);
    if (!flag || !number) return std::nullopt;
    return FlagAndNumber{*flag, *number};
}

// One more than the number of separators, so an empty text has one part and "true;" has two. It
// looks only at the shape: "maybe;3" counts two parts although Parse rejects it.
int FlagAndNumber::PartCount(const std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), kSeparator.front())) + 1;
}
