#pragma once

#include <string_view>

// The app's native language class and the call that answers the app's language.
namespace LanguageNativeTexts {

inline constexpr std::string_view kClassName = "com.kelvo.KxLanguage";
inline constexpr std::string_view kGetDefaultLanguage = "getDefaultLanguage";

}  // namespace LanguageNativeTexts
