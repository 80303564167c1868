#pragma once

#include <string_view>

// The language popup's extras key and object names.
namespace LanguageSelectTexts {

inline constexpr std::string_view kCloseCallbackKey = "close_callback";
inline constexpr std::string_view kSelectedMark = "BgSelected";

}  // namespace LanguageSelectTexts
