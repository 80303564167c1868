#pragma once

#include <string_view>

// Texts of the consent step.
namespace ConsentTexts {

inline constexpr std::string_view kConsentPref = "Consent_value";
inline constexpr std::string_view kLegacyGdprPref = "GDPR_value";

inline constexpr std::string_view kLogClass = "PrivacyManager";
inline constexpr std::string_view kAwake = "Awake";

inline constexpr std::string_view kSettingsPath = "Settings/ConsentSettings";
inline constexpr std::string_view kDefaultPrivacyHost = "https://services.kelvora.example";
inline constexpr std::string_view kPrivacyPath = "/ZK2/privacy-policy";

inline constexpr std::string_view kNoCcpaPopup =
    "PrivacyManager - no CCPA popup to show: consent left unsettled, start-up goes on";
inline constexpr std::string_view kNoAdFrontEnd = "PrivacyManager - no ad front-end: native consent not reset";

inline constexpr std::string_view kPolicyUrlsKey = "privacy_policy_urls";
inline constexpr std::string_view kPolicyMember = "privacy_policy";
inline constexpr std::string_view kLanguageMember = "language";
inline constexpr std::string_view kUrlMember = "url";
inline constexpr std::string_view kDefaultLanguage = "default";
inline constexpr std::string_view kBadPolicyUrls = "PrivacyPolicyUtil - privacy_policy_urls is not a valid address table: ";

}  // namespace ConsentTexts
