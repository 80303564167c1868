#pragma once

// The texts of the touch input components.
namespace InputTexts {

inline constexpr const char* kClickable3DClicked = "Yeah!!!";

}  // namespace InputTexts
