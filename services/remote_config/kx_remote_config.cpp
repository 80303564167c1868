#include "services/remote_config/kx_remote_config.h"

#include "platform/remote_config/device_region.h"
#include "platform/remote_config/native_query_bridge.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"
#include "services/util/cached_scene_instance.h"

KxRemoteConfig* KxRemoteConfig::instance() {
    static CachedSceneInstance<KxRemoteConfig> cached;
    return cached.Get();
}

int KxRemoteConfig::GetIntProperty(const std::string_view property) {
    return platform::RemoteConfigReads::GetIntProperty(property);
}

std::string KxRemoteConfig::GetStringProperty(const std::string_view property) {
    return platform::RemoteConfigReads::GetValueString(property);
}

void KxRemoteConfig::onAdsServerRequestCompleted() {
    KxAdsCrossPromotionProxy::InitCrossPromotion();
    m_onFetchCompleted.Raise();
}

const std::string& KxRemoteConfig::BindNativeClass() {
    if (!m_nativeClass) m_nativeClass = std::string(RemoteConfigManagerTexts::kAdProviderClass);
    return *m_nativeClass;
}

bool KxRemoteConfig::IsQueryExecuted() {
    return platform::NativeQueryBridge::Default().CallStaticBool(BindNativeClass(),
                                                                 RemoteConfigManagerTexts::kIsQueryExecuted);
}

bool KxRemoteConfig::IsAvailable() {
    return platform::NativeQueryBridge::Default().CallStaticBool(BindNativeClass(),
                                                                 RemoteConfigManagerTexts::kIsAvailable);
}

std::string KxRemoteConfig::GetError() {
    if (m_nativeClass) {
        m_error = platform::NativeQueryBridge::Default().CallString(*m_nativeClass,
                                                                    RemoteConfigManagerTexts::kGetRequestError);
    }
    return m_error;
}

std::optional<std::vector<std::string>> KxRemoteConfig::GetStringSet(std::string_view /*property*/,
                                                                     const std::vector<std::string>& /*defaultValue*/) const {
    return std::nullopt;
}

std::string KxRemoteConfig::GetCountryCode() { return platform::DeviceRegion::DisplayName(); }
