#pragma once

// The texts of the scroll views.
namespace ScrollTexts {

inline constexpr const char* kPoolDoubleRelease =
    "Internal error. Trying to destroy object that is already released to pool.";
inline constexpr const char* kTestCallback = "TestCallback ";
inline constexpr const char* kPivotSuffix = " Pivot";
inline constexpr const char* kUiLayer = "UI";
// Followed by the glide's start, target and whether it runs.
inline constexpr const char* kElementClicked = "ScrollViewController - OnElementClicked - ";

}  // namespace ScrollTexts
