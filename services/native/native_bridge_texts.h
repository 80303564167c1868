#pragma once

#include <string_view>

#include "platform/native/language_native_texts.h"

// Java classes, methods and texts of the app's native bridges.
namespace NativeBridgeTexts {

// Classes.
inline constexpr std::string_view kLanguageClass = LanguageNativeTexts::kClassName;
inline constexpr std::string_view kShareClass = "com.kelvo.KxShare";
inline constexpr std::string_view kFeedbackClass = "com.kelvo.KxFeedback";
// The Android layer's adapter of device facts and prompts.
inline constexpr std::string_view kAdapterClass = "com.kelvo.KxUtils";

// Persistent bridges.
inline constexpr std::string_view kInitialize = "Initialize";
inline constexpr std::string_view kGetStringLanguage = "getStringLanguage";
inline constexpr std::string_view kGetDefaultLanguage = LanguageNativeTexts::kGetDefaultLanguage;
inline constexpr std::string_view kSetDefaultLanguage = "setDefaultLanguage";
inline constexpr std::string_view kShare = "Share";
inline constexpr std::string_view kSendFeedback = "SendFeedback";
// What a call on a bridge that never started raises, after the bridge's name.
inline constexpr std::string_view kNotBound = ": no Java class bound";
// The second argument of the language look-ups.
inline constexpr std::string_view kNoValue = "-";

// Façades over the ad layer's class.
inline constexpr std::string_view kGetKXvalues = "getKXvalues";
inline constexpr std::string_view kGetapplicationlanguage = "Getapplicationlanguage";
inline constexpr std::string_view kSetapplicationlanguage = "Setapplicationlanguage";
inline constexpr std::string_view kShowMsgWithCB = "ShowMsgWithCB";
inline constexpr std::string_view kHasRated = "HasRated";
inline constexpr std::string_view kSendUserFeedback = "sendUserFeedback";
inline constexpr std::string_view kAddGameNotification = "AddGameNotification";
inline constexpr std::string_view kSetGameNotificationActive = "setGameNotificationActive";
inline constexpr std::string_view kClearGameNotifications = "ClearGameNotifications";

// The adapter class.
inline constexpr std::string_view kIsNetworkAvailable = "isNetworkAvailable";
inline constexpr std::string_view kGetBundleIdentifier = "getBundleIdentifier";
inline constexpr std::string_view kGetVersionCode = "getVersionCode";
inline constexpr std::string_view kGetVersionName = "getVersionName";
inline constexpr std::string_view kShowMsgWithCBLower = "showMsgWithCB";

// Where the Java side sends a prompt's answer: the ad front-end's object and its handler.
inline constexpr std::string_view kPromptReceiver = "KxAds";
inline constexpr std::string_view kPromptHandler = "OnPromptResult";

// Screenshot sharing.
inline constexpr std::string_view kShareTestTitle = "Test";
inline constexpr std::string_view kImageMimeType = "image/png";
inline constexpr double kScreenshotPollSeconds = 0.05;
inline constexpr double kScreenshotGiveUpSeconds = 10.0;
inline constexpr std::string_view kScreenshotMissing = "KxNativeShare: screenshot {0} not written after {1} s; not shared";

// Log lines of the language façade.
inline constexpr std::string_view kLanguageAwake = "Kelvora - KxNativeLanguage - Awake";
inline constexpr std::string_view kLanguageGetValue = "Kelvora - KxNativeLanguage - GetLanguageValue";
inline constexpr std::string_view kLanguageGetApplication = "Kelvora - KxNativeLanguage - GetApplicationLanguage";
inline constexpr std::string_view kLanguageSetApplication = "Kelvora - KxNativeLanguage - SetApplicationLanguage";

// Prompt answers.
inline constexpr std::string_view kBadPromptAnswer = "{0}.OnPromptResult: \"{1}\" is not a truth value";

// The message receiver.
inline constexpr std::string_view kReceiverInitialized = "Message receiver initialized!";
inline constexpr std::string_view kReceiverDestroying = "MessageReceiver: Destroying!!";
inline constexpr std::string_view kReceiverError = "NativeMessageReceiver: ";
inline constexpr std::string_view kStatusKey = "status";
inline constexpr std::string_view kDataKey = "data";
inline constexpr std::string_view kNotJson = "the message is not JSON";
inline constexpr std::string_view kNotObject = "the message is not a JSON object";
inline constexpr std::string_view kMemberNotText = "member \"{0}\" is not a text";
inline constexpr std::string_view kNoData = "the message has no \"data\"";
inline constexpr std::string_view kNoFrontEnd = "no ad front-end";

}  // namespace NativeBridgeTexts
