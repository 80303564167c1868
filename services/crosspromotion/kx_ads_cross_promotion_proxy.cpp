/*
 * Collects the promoted games from two sources and answers cross-promotion's questions by passing
 * them to the app's services. The first proxy to wake claims the world's slot and installs an
 * initializer; the static InitCrossPromotion later finds that initializer and so reaches Gather.
 * Gather reads the native line, then the remote list, into one shared list and gives it to the
 * manager together with the proxy itself. The remaining methods forward to remote configuration,
 * the language bridge or the ad layer, with empty text or no action when the bridge or ad layer
 * instance is absent.
 */
#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"

#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/native_class.h"
#include "services/ads/kx_ads.h"
#include "services/crosspromotion/cross_promotion_ad.h"
#include "services/crosspromotion/cross_promotion_lists.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/native/kx_language_native.h"
#include "services/remote_config/kx_remote_config.h"

namespace {
namespace T = CrossPromotionTexts;
using ProxyService = engine::SceneService<KxAdsCrossPromotionProxy>;
using KxLib::CrossPromotion::AdType;
}  // namespace

void KxAdsCrossPromotionProxy::Describe(engine::TypeBuilder<KxAdsCrossPromotionProxy>& type) {
    type.Field("m_Debug", &KxAdsCrossPromotionProxy::m_Debug)
        .Field("m_CrossPromotionManager", &KxAdsCrossPromotionProxy::m_CrossPromotionManager);
}

KxAdsCrossPromotionProxy* KxAdsCrossPromotionProxy::Instance() { return ProxyService::Current(); }

void KxAdsCrossPromotionProxy::InitCrossPromotion() {
    // The lookup goes through the services rather than Instance, so the caller needs to know only
    // the small interface.
    if (ICrossPromotionInitializer* const initializer = engine::Services().Find<ICrossPromotionInitializer>()) {
        initializer->InitCrossPromotion();
    }
}

void KxAdsCrossPromotionProxy::Awake() {
    if (!ProxyService::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        // Returning here keeps a losing proxy from installing its initializer over the winner's.
        return;
    }
    gameObject().world().DontDestroyOnLoad(gameObject());
    // The installation lasts as long as this scope object is held, so it is kept as a member.
    m_installed.emplace(gameObject().world().services().Install<ICrossPromotionInitializer>(m_initializer));
}

void KxAdsCrossPromotionProxy::OnDestroy() {
    ProxyService::Unregister(*this);
    // The initializer is a member that refers back to this proxy, so the registry must let go of
    // it before the proxy is gone. For a proxy that lost the claim the optional is empty and the
    // reset does nothing.
    m_installed.reset();
}

// Takes effect for the list only if called before Gather, which hands the list over once.
void KxAdsCrossPromotionProxy::SetManager(CrossPromotionManager* const manager) { m_CrossPromotionManager = manager; }

void KxAdsCrossPromotionProxy::Gather() {
    if (m_IsInitialized) return;
    // Set before the work starts, so a nested call returns at once. It also means that a run which
    // found no ads is not repeated.
    m_IsInitialized = true;
    // Must precede the reading, because ReadAndroidList asks the manager for its ad type. A
    // manager set beforehand is kept.
    if (!m_CrossPromotionManager) m_CrossPromotionManager = CrossPromotionManager::Instance();
    // The order of these two calls is the order in the list: Android entries come before
    // interstitial ones.
    ReadAndroidList();
    ReadInterstitialList();
    if (CrossPromotionManager* const manager = m_CrossPromotionManager.Get()) manager->Initialize(m_AdsList, *this);
}

void KxAdsCrossPromotionProxy::ReadAndroidList() {
    // Asked in every case, also when the list is not read.
    const std::string line =
        platform::NativeClass(std::string(KxAdsNativeTexts::kClassName)).CallStaticString(T::kNativeAdsMethod);
    const CrossPromotionManager* const manager = m_CrossPromotionManager.Get();
    // The native line does not say what kind its ads are, so they take the manager's kind, or
    // Banner when there is no manager.
    const AdType kind = manager ? manager->adType() : AdType::Banner;
    // A manager of the interstitial kind gets its ads from the remote list alone.
    if (kind == AdType::Interstitial || line.empty()) return;
    Log(std::string(T::kLogAndroidLine) + line);
    const CrossPromotionLists::Result read = CrossPromotionLists::ParseAndroidList(line);
    if (!read.error.empty()) {
        Log(std::string(T::kLogAndroidError) + read.error);
        // An error drops the whole line, including links read before it; the remote list is still
        // read afterwards.
        return;
    }
    for (const CrossPromotionLists::Link& link : read.links) {
        m_AdsList.push_back(std::make_shared<CrossPromotionAd>(link.url, link.imageUrl, kind, 0));
        Log(T::kLogAndroidAdded);
    }
}

void KxAdsCrossPromotionProxy::ReadInterstitialList() {
    const std::string text = GetStringProperty(T::kInterstitialList);
    if (text.empty()) return;
    Log(std::string(T::kLogInterstitialLine) + text);
    const CrossPromotionLists::Result read = CrossPromotionLists::ParseInterstitialList(text);
    if (!read.error.empty()) {
        Log(std::string(T::kLogInterstitialError) + read.error);
        return;
    }
    for (const CrossPromotionLists::Link& link : read.links) {
        // These entries are interstitials whatever the manager's own kind, so one list can hold
        // both kinds.
        m_AdsList.push_back(std::make_shared<CrossPromotionAd>(link.url, link.imageUrl, AdType::Interstitial, 0));
    }
    if (!read.links.empty()) Log(T::kLogInterstitialAdded);
}

void KxAdsCrossPromotionProxy::Log(const std::string_view line) const {
    // The flag silences only the output: callers have already joined their text by the time it is
    // tested.
    if (m_Debug) engine::Log::Info(line);
}

int KxAdsCrossPromotionProxy::GetIntProperty(const std::string_view property) { return KxRemoteConfig::GetIntProperty(property); }

std::string KxAdsCrossPromotionProxy::GetStringProperty(const std::string_view property) {
    return KxRemoteConfig::GetStringProperty(property);
}

std::string KxAdsCrossPromotionProxy::GetApplicationLanguage() {
    KxLanguageNative* const bridge = KxLanguageNative::instance();
    return bridge ? bridge->GetApplicationLanguage() : std::string();
}

std::string KxAdsCrossPromotionProxy::GetCountry() {
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    return ads ? ads->GetCountry(T::kCountry) : std::string();
}

bool KxAdsCrossPromotionProxy::IsShowAdsLastInterstitial() { return KxLib::KxAds::LastInterstitialWasShowedSuccesfully(); }

void KxAdsCrossPromotionProxy::ShowBanner() {
    // The banner is steered through the ad layer's play state: leaving play stands for showing it
    // and entering play for hiding it, so this method and HideBanner must stay a pair.
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnExitIngame();
}

void KxAdsCrossPromotionProxy::HideBanner() {
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnEnterIngame();
}
