#pragma once

#include <string_view>

// The share pictures' string ids.
namespace ShareTexts {

inline constexpr std::string_view kLevelTitleId = "global_leveltitle_lbl";

}  // namespace ShareTexts
