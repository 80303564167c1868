/*
 * Holds log texts, native names and request settings as compile-time string views. Being inline
 * constants, they can be included from many sources without duplicate definitions. Some texts end
 * in a blank because a value is appended to them.
 */
#pragma once

#include <string_view>

// Texts of the remote-configuration manager and facade.
namespace RemoteConfigManagerTexts {

inline constexpr std::string_view kInitialize = "Kelvora - Initialize";
inline constexpr std::string_view kInitializeFailed = "Kelvora - Initialize -1";
// The trailing blank is part of the text, so the appended detail needs no separator of its own.
inline constexpr std::string_view kDependenciesFailed = "Could not resolve all Firebase dependencies: ";
// Followed by the step number and a blank.
inline constexpr std::string_view kSetDefaultValues = "Kelvora - Remote config SetDefaultValues ";

inline constexpr std::string_view kLauncherClass = "GameLauncher";
inline constexpr std::string_view kFetchServerValues = "FetchServerValues()";

inline constexpr std::string_view kOnFetchCompleted = "Kelvora - RemoteConfig - onFetchCompleted()";
inline constexpr std::string_view kOnFetchCompleted2 = "Kelvora - RemoteConfig - onFetchCompleted() 2";
inline constexpr std::string_view kFetchPending = "Kelvora - RemoteConfig - RemoteConfig Latest Fetch call still pending.";
inline constexpr std::string_view kFetchThrottled = "Kelvora - RemoteConfig - RemoteConfig Fetch throttled until ";
inline constexpr std::string_view kFetchFailed = "Kelvora - RemoteConfig - RemoteConfig Fetch failed for unknown reason";
inline constexpr std::string_view kFetchReady = "Kelvora - RemoteConfig - RemoteConfig data loaded and ready.";
inline constexpr std::string_view kFetchDone = "Kelvora - RemoteConfig - Fetch Completed";

// The legacy ad-server query of the facade.
inline constexpr std::string_view kAdServerRequestUrl = "https://services.kelvora.example/web_services/RequestInfo.aspx";
// Initial value of the facade's m_packageName, which is also a described field there.
inline constexpr std::string_view kPackageName = "com.kelvora.runner";
// KxRemoteConfig passes this spelling to CallStaticBool as the method name, so changing a letter
// here asks for another method.
inline constexpr std::string_view kIsQueryExecuted = "isAdServerQueryExcecuted";
inline constexpr std::string_view kIsAvailable = "isAdsServerConnectionAvalaible";
// Goes through CallString on the bound class, unlike the two names above, which go through
// CallStaticBool.
inline constexpr std::string_view kGetRequestError = "getRequestError";

}  // namespace RemoteConfigManagerTexts
