#pragma once

#include <optional>
#include <string_view>

namespace AnalyticsScreenName {

// The analytics name of a screen object, by the first text of the table its name contains
// (ignoring case); none for "LoadIngame", for names the table does not know, and for the
// consumable store while the race pickup purchase screen exists.
std::optional<std::string_view> Of(std::string_view objectName, bool buyPickupsExists);

}  // namespace AnalyticsScreenName
