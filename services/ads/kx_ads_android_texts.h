/*
 * Names the log class and the lines logged under it; KxAds1Android writes each of the three
 * consent texts just before the native call it belongs to.
 */
#pragma once

#include <string_view>

// Log texts of the Android ad providers.
namespace KxAdsAndroidTexts {

inline constexpr std::string_view kStart = "KxAds - iKxAds - Start";
inline constexpr std::string_view kInitialize = "KxAds - iKxAds - Initialize";
inline constexpr std::string_view kLogClass = "KxAdsAndroid";
inline constexpr std::string_view kResetConsent = "ResetConsent()";
inline constexpr std::string_view kIsConsentAccepted = "IsConsentAccepted()";
inline constexpr std::string_view kUpdateConsentInformation = "UpdateConsentInformation()";

}  // namespace KxAdsAndroidTexts
