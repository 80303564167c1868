/*
 * Keeps the list of promoted games, fetches their images and decides which view shows them.
 * Initialize brings the proxy and the entries and starts the downloads; a finished download comes
 * back through DownloadNextAd, which looks for further work, answers a waiting GetNextAd request
 * and raises an event. m_AdsList and m_downloads share indices, and entries are only appended, so
 * an index held by a running download stays right. Views revolve around m_CurrentAcpView: while it
 * is set, the InstantiateAd without a kind makes nothing.
 */
#include "services/crosspromotion/cross_promotion_manager.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "platform/links/link_opener.h"
#include "services/crosspromotion/acp_view.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/crosspromotion/i_cross_promotion_proxy.h"

namespace {
namespace T = CrossPromotionTexts;
using KxLib::CrossPromotion::AdType;
using ManagerService = engine::SceneService<CrossPromotionManager>;
}  // namespace

void CrossPromotionManager::Describe(engine::TypeBuilder<CrossPromotionManager>& type) {
    type.Field("m_DontDestroyOnLoad", &CrossPromotionManager::m_DontDestroyOnLoad)
        .Field("m_aCPViews", &CrossPromotionManager::m_aCPViews)
        .Field("m_InfoPanel", &CrossPromotionManager::m_InfoPanel)
        .Field("m_AdTypeDefault", &CrossPromotionManager::m_AdTypeDefault);
}

CrossPromotionManager* CrossPromotionManager::Instance() {
    engine::World* const world = engine::World::CurrentOrNull();
    return world ? world->services().Find<CrossPromotionManager>() : nullptr;
}

void CrossPromotionManager::Awake() {
    // The first manager of the world wins, also one installed on the registry by other means.
    const CrossPromotionManager* const installed = gameObject().world().services().Find<CrossPromotionManager>();
    // The registry test comes first, so Claim is not called when another manager is already
    // installed. The loser returns before it installs anything.
    if ((installed && installed != this) || !ManagerService::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    if (m_DontDestroyOnLoad) gameObject().world().DontDestroyOnLoad(gameObject());
    m_installed.emplace(gameObject().world().services().Install<CrossPromotionManager>(*this));
}

void CrossPromotionManager::OnDestroy() {
    ManagerService::Unregister(*this);
    m_installed.reset();
}

// May be called again: new entries go behind the old ones, and the resize adds blank download
// records while earlier ones keep their state. The proxy is held as a bare pointer and must
// outlive its use here.
void CrossPromotionManager::Initialize(const std::vector<AdPtr>& adsList, ICrossPromotionProxy& proxy) {
    m_Proxy = &proxy;
    m_AdsList.insert(m_AdsList.end(), adsList.begin(), adsList.end());
    m_downloads.resize(m_AdsList.size());
    TryDownloadAdNotAvailable();
    m_IsInitialized = true;
    m_NumberInterstitialToShow = proxy.GetIntProperty(T::kNumberInterstitialToShow);
}

// --- Downloads -------------------------------------------------------------------------------

bool CrossPromotionManager::MayDownload(const std::size_t index) const {
    // With a limit of 3 retries, failure counts 1 to 3 allow another try once 5 seconds have
    // passed since the last failure, and a count of 4 ends them. A first try needs no wait.
    const Download& download = m_downloads[index];
    if (m_AdsList[index]->isAvailable() || download.inFlight) return false;
    if (download.failures == 0) return true;
    if (download.failures > kMaxDownloadRetries) return false;
    return gameObject().world().time().realtimeSinceStartup - download.failedAt >= kRetryDelaySeconds;
}

void CrossPromotionManager::TryDownloadAdNotAvailable() {
    for (std::size_t index = m_LastAdTryDownload; index < m_AdsList.size(); ++index) {
        if (m_AdsList[index]->isAvailable()) continue;
        m_LastAdTryDownload = index;
        if (!MayDownload(index)) continue;
        // Set before the routine starts: if the callback ran at once, setting it afterwards would
        // undo the reset in DownloadNextAd and block the entry.
        m_downloads[index].inFlight = true;
        StartCoroutine(m_AdsList[index]->DownloadImage([this, index](CrossPromotionAd&) { DownloadNextAd(index); }));
    }
}

void CrossPromotionManager::DownloadNextAd(const std::size_t index) {
    // A copy of the pointer, since the callbacks below may call Initialize and so move the list's
    // storage. For the same reason the record reference is used only before them.
    const AdPtr ad = m_AdsList[index];
    Download& download = m_downloads[index];
    download.inFlight = false;
    if (!ad->isAvailable()) {
        ++download.failures;
        download.failedAt = gameObject().world().time().realtimeSinceStartup;
        if (download.failures <= kMaxDownloadRetries && !m_retryWaiting) StartCoroutine(RetryLater());
    }
    TryDownloadAdNotAvailable();
    if (m_OnGetNextAdCallback && m_AdTypeNextAd == ad->adType()) {
        // The stored request is emptied before the call, so the callback can place a new one
        // through GetNextAd without losing it. A finished download of the kind answers the request
        // even when it brought no image.
        const OnGetNextAd pending = std::exchange(m_OnGetNextAdCallback, nullptr);
        pending(ad);
    }
    onGetNextAd.Raise(ad);
}

engine::Routine CrossPromotionManager::RetryLater() {
    m_retryWaiting = true;
    co_await engine::WaitForSecondsRealtime(kRetryDelaySeconds);
    // Cleared first, so a failure reported during the new pass can start another wait.
    m_retryWaiting = false;
    TryDownloadAdNotAvailable();
}

int CrossPromotionManager::adsDownloaded() const {
    return static_cast<int>(std::count_if(m_AdsList.begin(), m_AdsList.end(), [](const AdPtr& ad) { return ad->isAvailable(); }));
}

// --- Entries ---------------------------------------------------------------------------------

void CrossPromotionManager::GetNextAd(const AdType adType, OnGetNextAd onGetNextAd) {
    // Interstitials are picked at random among all of the kind; other kinds get the first
    // available, unshown entry. Nothing is marked as shown here, so those kinds give the same
    // entry again until SetIsShowed is called on it.
    if (const AdPtr ad = GetAdAvailableToShow(adType, adType == AdType::Interstitial)) {
        if (ad->adType() == AdType::Interstitial) ++m_interstitialShown;
        if (onGetNextAd) onGetNextAd(ad);
        return;
    }
    // Waiting makes sense only while an image of the kind is missing. With all of them downloaded
    // and shown, or no entries, the callback gets null at once.
    if (HasAdNotDownloaded(adType)) {
        m_OnGetNextAdCallback = std::move(onGetNextAd);
        m_AdTypeNextAd = adType;
        return;
    }
    if (onGetNextAd) onGetNextAd(nullptr);
}

void CrossPromotionManager::RestartAdShowed(const AdType adType) {
    for (auto ad = m_AdsList.rbegin(); ad != m_AdsList.rend(); ++ad) {
        if ((*ad)->adType() == adType) (*ad)->SetIsShowed(false);
    }
}

std::vector<CrossPromotionManager::AdPtr> CrossPromotionManager::GetAdsList(const AdType adType) const {
    std::vector<AdPtr> ads;
    std::copy_if(m_AdsList.begin(), m_AdsList.end(), std::back_inserter(ads), [adType](const AdPtr& ad) { return ad->adType() == adType; });
    return ads;
}

std::vector<CrossPromotionManager::AdPtr> CrossPromotionManager::GetAdsListAvailable(const AdType adType) const {
    std::vector<AdPtr> ads = GetAdsList(adType);
    std::erase_if(ads, [](const AdPtr& ad) { return !ad->isAvailable(); });
    return ads;
}

bool CrossPromotionManager::HasAdAvailable(const AdType adType) const {
    // Shown entries do not count, unlike in HasAnyAdAvailable, until RestartAdShowed clears their
    // mark.
    return std::any_of(m_AdsList.begin(), m_AdsList.end(), [adType](const AdPtr& ad) {
        return ad->adType() == adType && ad->isAvailable() && !ad->isShowed();
    });
}

bool CrossPromotionManager::HasAnyAdAvailable(const AdType adType) const {
    return std::any_of(m_AdsList.begin(), m_AdsList.end(),
                       [adType](const AdPtr& ad) { return ad->adType() == adType && ad->isAvailable(); });
}

bool CrossPromotionManager::HasAdNotDownloaded(const AdType adType) const {
    return std::any_of(m_AdsList.begin(), m_AdsList.end(),
                       [adType](const AdPtr& ad) { return ad->adType() == adType && !ad->isAvailable(); });
}

CrossPromotionManager::AdPtr CrossPromotionManager::GetAdAvailableToShow(const AdType adType, const bool random) const {
    if (random) {
        const std::vector<AdPtr> ads = GetAdsList(adType);
        if (ads.empty()) return nullptr;
        return ads[static_cast<std::size_t>(gameObject().world().random().Range(0, static_cast<int>(ads.size())))];
    }
    const auto found = std::find_if(m_AdsList.begin(), m_AdsList.end(), [adType](const AdPtr& ad) {
        return ad->adType() == adType && ad->isAvailable() && !ad->isShowed();
    });
    return found != m_AdsList.end() ? *found : nullptr;
}

AdType CrossPromotionManager::GetAdTypeToShow() const {
    // With a limit of 1, an interstitial can be due until GetNextAd has handed one out; then 1 < 1
    // fails and the default kind is used. The proxy is tested for null before it is asked.
    const bool interstitialDue = m_interstitialShown < m_NumberInterstitialToShow && HasAdAvailable(AdType::Interstitial) &&
                                 m_Proxy && !m_Proxy->IsShowAdsLastInterstitial();
    return interstitialDue ? AdType::Interstitial : m_AdTypeDefault;
}

// --- Views -----------------------------------------------------------------------------------

engine::GameObject* CrossPromotionManager::InstantiateAd() {
    if (m_CurrentAcpView) return nullptr;
    engine::GameObject* const made = InstantiateAd(GetAdTypeToShow());
    ACPView* const view = m_CurrentAcpView.Get();
    if (made && view && view->adType() == AdType::Interstitial) {
        if (m_Proxy) m_Proxy->HideBanner();
        view->adClosed.Add(Callback<>::Bind<&CrossPromotionManager::OnInterstitialClosed>(this));
        m_closeHandlerOn = true;
    }
    return made;
}

void CrossPromotionManager::OnInterstitialClosed() {
    if (ACPView* const view = m_CurrentAcpView.Get()) {
        view->adClosed.Remove(Callback<>::Bind<&CrossPromotionManager::OnInterstitialClosed>(this));
    }
    m_closeHandlerOn = false;
    // Cleared before InstantiateAd below, which would otherwise still see a current view and make
    // nothing.
    m_CurrentAcpView = nullptr;
    if (m_Proxy) m_Proxy->ShowBanner();
    InstantiateAd();
}

// Skips templates that are null, have no ACPView or are of another kind. A current view is not
// checked for here; a direct call replaces the reference to it.
engine::GameObject* CrossPromotionManager::InstantiateAd(const AdType adType) {
    for (const engine::Ref<engine::GameObject>& viewTemplate : m_aCPViews) {
        const engine::GameObject* const source = viewTemplate.Get();
        const ACPView* const kind = source ? source->GetComponent<ACPView>() : nullptr;
        if (!kind || kind->adType() != adType) continue;
        engine::GameObject* const made = gameObject().world().Instantiate(*source);
        m_CurrentAcpView = made->GetComponent<ACPView>();
        return made;
    }
    return nullptr;
}

void CrossPromotionManager::DestroyAd() {
    ACPView* const view = m_CurrentAcpView.Get();
    m_CurrentAcpView = nullptr;
    if (!view) return;
    // Taken down from outside, an interstitial gives the banner back but opens no next view.
    if (m_closeHandlerOn) {
        view->adClosed.Remove(Callback<>::Bind<&CrossPromotionManager::OnInterstitialClosed>(this));
        m_closeHandlerOn = false;
        if (m_Proxy) m_Proxy->ShowBanner();
    }
    // Comes after the handler is off, so an adClosed raised by the teardown cannot reach
    // OnInterstitialClosed and open another view.
    view->DestroySelf();
}

bool CrossPromotionManager::ExistAdsShown() const {
    const ACPView* const view = m_CurrentAcpView.Get();
    // Tested before the info panel, so a panel over a banner, or with no view, does not count.
    if (!view || view->adType() == AdType::Banner) return false;
    if (m_InfoPanelInstance) return true;
    if (view->adType() == AdType::Bubble) return view->HasActiveContent();
    return true;
}

void CrossPromotionManager::CloseAdShown() {
    ACPView* const view = m_CurrentAcpView.Get();
    if (!view || view->adType() == AdType::Banner) return;
    // One layer per call: with a panel open over bubbles, the first call removes the panel and a
    // second one closes the bubbles.
    if (engine::GameObject* const panel = m_InfoPanelInstance.Get()) {
        gameObject().world().Destroy(panel);
        m_InfoPanelInstance = nullptr;
        return;
    }
    if (view->adType() == AdType::Bubble) view->CloseActiveContent();
    // The close handler stays on here, unlike in DestroyAd, so an adClosed raised by this brings
    // back the banner and opens the next view.
    if (view->adType() == AdType::Interstitial) view->DestroySelf();
}

void CrossPromotionManager::ShowInfoPanel() {
    if (m_InfoPanelInstance) return;
    const engine::GameObject* const source = m_InfoPanel.Get();
    if (!source) return;
    engine::GameObject* const panel = gameObject().world().Instantiate(*source);
    // Stored before the event, so a listener finds the panel through infoPanel().
    m_InfoPanelInstance = panel;
    onInfoPanelShowed.Raise(panel);
}

void CrossPromotionManager::AdOnClick(const AdPtr& ad) {
    if (!ad) return;
    // The link comes from the ad layer or remote data: anything but a web address is refused.
    if (!CrossPromotionAd::IsWebAddress(ad->url())) {
        engine::Log::Warning(std::string(CrossPromotionTexts::kLogLinkRefused) + ad->url());
        return;
    }
    platform::LinkOpener::Current().OpenURL(ad->url());
    // CrossPromotionAnalytics listens here, so this is where a tap becomes a report.
    onAdClicked.Raise(ad);
}
