/*
 * Names the shader properties and warning texts that the scratch components share.
 */
#pragma once

#include <string_view>

// The scratch surfaces' material properties and log lines.
namespace ScratchTexts {

inline constexpr std::string_view kMainTexProperty = "_MainTex";
inline constexpr std::string_view kMaskProperty = "_Mask";
inline constexpr std::string_view kCutoffProperty = "_Cutoff";
inline constexpr std::string_view kScratchTexProperty = "_ScratchTex";

// Both warnings end in a space because UIBrush appends the name of its object.
inline constexpr std::string_view kNoCover = "UIBrush: no cover texture or rectangle on ";
inline constexpr std::string_view kNoBrush = "UIBrush: no brush texture on ";

}  // namespace ScratchTexts
