#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// The records of the ad layer's event messages. Only AdListenerEvent's names are read (the
// status of a rewarded-video message); the rest describes the layer's messages.
namespace KxLib::Ads {

enum class eventKeys : std::int32_t { id = 0, date = 1, data = 2, type = 3 };

enum class AdListenerEvent : std::int32_t {
    AD_LOADED = 0,
    AD_CLOSED = 1,
    AD_NOT_LOADED = 2,
    AD_SHOWED = 3,
    AD_CLICKED = 4,
    AD_NOT_SHOWED = 5,
    AD_REWARD_RECEIVED = 6,
    AD_REWARD_NOT_GIVEN = 7,
    NONE = 8,
};

enum class EventType : std::int32_t { AdEvent = 0, ServerEvent = 1, Error = 2, Warning = 3, Debug = 4, Info = 5, Command = 6 };

// The networks as the layer's event messages number them.
enum class AdProvider : std::int32_t {
    AdMob = 0,
    Heyzap = 1,
    AdColony = 2,
    AppLovin = 3,
    Vungle = 4,
    EngineAds = 5,
    InMobi = 6,
    ChartBoost = 7,
    Presage = 8,
    StartApp = 9,
    FaceBook = 10,
    GoogleAnalytics = 11,
    None = 12,
};

enum class AdTypes : std::int32_t { DevId = 0, AppId = 1, Banner = 2, Interstitial = 3, Rewarded = 4, Native = 5, None = 6 };

enum class AdErrorCode : std::int32_t {
    UNSPECIFIED_ERROR = 0,
    PlacementCustomCondition = 1,
    ADS_DISABLED = 2,
    LOCAL_CACHE_NULL = 3,
    NETWORK_PROVIDER_NULL = 4,
    FETCH_AD_TIMEOUT = 5,
    NO_NETWORK = 6,
    NO_FILL = 7,
    UNABLE_TO_RENDER_AD = 8,
    UNABLE_TO_PREPARE_NATIVE_AD = 9,
    UNABLE_TO_PRECACHE_RESOURCES = 10,
    UNABLE_TO_PRECACHE_IMAGE_RESOURCES = 11,
    UNABLE_TO_PRECACHE_VIDEO_RESOURCES = 12,
    INCENTIVIZED_NO_AD_PRELOADED = 13,
    INCENTIVIZED_UNKNOWN_SERVER_ERROR = 14,
    INCENTIVIZED_SERVER_TIMEOUT = 15,
    INCENTIVIZED_USER_CLOSED_VIDEO = 16,
    INVALID_URL = 17,
};

// The member's name ("AD_REWARD_RECEIVED"); a value outside the enumeration gives "".
std::string_view AdListenerEventName(AdListenerEvent event);

struct AdEvent {
    std::int64_t id = 0;
    std::chrono::system_clock::time_point date;
    std::string data;
    EventType type = EventType::AdEvent;
    AdListenerEvent status = AdListenerEvent::NONE;
};

struct AdNetworkEvent : AdEvent {
    AdProvider network = AdProvider::None;
    AdTypes placement = AdTypes::None;
};

struct AdStatusEvent : AdNetworkEvent {};

struct AdErrorEvent : AdNetworkEvent {
    AdErrorCode error = AdErrorCode::UNSPECIFIED_ERROR;
};

}  // namespace KxLib::Ads
