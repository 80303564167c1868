#pragma once

#include <string_view>

// Texts of the start-up chain.
namespace LauncherTexts {

inline constexpr std::string_view kClass = "GameLauncher";
inline constexpr std::string_view kStart = "Start()";
// Each followed by "True" or "False".
inline constexpr std::string_view kPrivacyComplete = "Privacy Manager Complete: ";
inline constexpr std::string_view kWaitingForConsent = "Waiting for consent accepted:  consented: ";
inline constexpr std::string_view kTrackingComplete = "onAppTrackingTransparencyRequestComplete() ";
inline constexpr std::string_view kCheckConsent = "Check for consent result";
inline constexpr std::string_view kConsentAccepted = "Concent Accepted. Ad initialization will continue";
inline constexpr std::string_view kOnFetchCompleted = "OnFetchCompleted !!!!!!";
inline constexpr std::string_view kLoadMain = "LoadMain()";
inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";

inline constexpr std::string_view kMainScene = "Main";
inline constexpr std::string_view kNoPrivacyManager = "GameLauncher - no privacy manager in the first scene";
inline constexpr std::string_view kNoAdFrontEnd = "GameLauncher - no ad front-end to initialise";

inline constexpr std::string_view kAppTracking = "AppTracking 6";
inline constexpr std::string_view kTrackingAccepted = "true";

}  // namespace LauncherTexts
