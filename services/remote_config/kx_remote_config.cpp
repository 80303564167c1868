/*
 * Answers configuration reads by passing them to the platform's static reads, and keeps a separate
 * path to a Java class for the state of the ad-server query. That class is bound on first use and
 * kept in m_nativeClass, which IsQueryExecuted, IsAvailable and GetError share. GetError does not
 * bind it, so its answer depends on whether one of the other two ran before.
 */
#include "services/remote_config/kx_remote_config.h"

#include "platform/native/kx_ads_native_texts.h"
#include "platform/remote_config/device_region.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/ads/abstract_kx_ads_android.h"
#include "services/ads/kx_ads.h"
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

// Cross promotion is initialised before the event is raised, so a handler of onFetchCompleted runs
// after that call has been made.
void KxRemoteConfig::onAdsServerRequestCompleted() {
    KxAdsCrossPromotionProxy::InitCrossPromotion();
    m_onFetchCompleted.Raise();
}

namespace {

// The Java class of the front-end's Android provider; without one, the class that provider is
// always made with.
std::string ProviderClassName() {
    const KxLib::KxAds* const ads = KxLib::KxAds::instance();
    // The cast gives null for a platform object of another type, and that case ends in the
    // constant name just as a missing KxAds does.
    const auto* const android =
        ads ? dynamic_cast<const KxLib::AbstractKxAdsAndroid*>(ads->PlatformDependentCode()) : nullptr;
    return android ? android->GetClassName() : std::string(KxAdsNativeTexts::kClassName);
}

}  // namespace

const platform::NativeClass& KxRemoteConfig::BindNativeClass() {
    // The name is looked up only while the optional is empty, so a provider that appears later
    // does not change the class already bound.
    if (!m_nativeClass) m_nativeClass.emplace(ProviderClassName());
    return *m_nativeClass;
}

bool KxRemoteConfig::IsQueryExecuted() { return BindNativeClass().CallStaticBool(RemoteConfigManagerTexts::kIsQueryExecuted); }

bool KxRemoteConfig::IsAvailable() { return BindNativeClass().CallStaticBool(RemoteConfigManagerTexts::kIsAvailable); }

std::string KxRemoteConfig::GetError() {
    if (m_nativeClass) m_error = m_nativeClass->CallString(RemoteConfigManagerTexts::kGetRequestError);
    return m_error;
}

std::optional<std::vector<std::string>> KxRemoteConfig::GetStringSet(std::string_view /*property*/,
                                                                     const std::vector<std::string>& /*defaultValue*/) const {
    return std::nullopt;
}

std::string KxRemoteConfig::GetCountryCode() { return platform::DeviceRegion::DisplayName(); }
