#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "services/crosspromotion/ad_type.h"
#include "services/crosspromotion/cross_promotion_ad.h"
#include "services/util/callback_event.h"

class ACPView;
class ICrossPromotionProxy;

// The scene service of cross-promotion: owns the promoted-games list, downloads its images,
// hands entries to views, chooses which kind of view to open and keeps the current one. The
// first manager of a world wins and is the world's installed CrossPromotionManager; a later one
// destroys its own object. Until the proxy hands it the list it is empty and views wait.
//
// Each entry has at most one image download in flight; a failed one is tried again at most
// kMaxDownloadRetries times, kRetryDelaySeconds of real time apart. Main thread only.
class CrossPromotionManager : public engine::Component {
    ENGINE_COMPONENT(CrossPromotionManager)
public:
    using AdPtr = std::shared_ptr<CrossPromotionAd>;
    // Receives an entry, or null for none.
    using OnGetNextAd = std::function<void(const AdPtr&)>;

    static constexpr int kMaxDownloadRetries = 3;
    static constexpr double kRetryDelaySeconds = 5.0;

    static void Describe(engine::TypeBuilder<CrossPromotionManager>& type);

    // The installed manager of the current world, or null.
    static CrossPromotionManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Keeps the proxy, appends the entries, starts the image downloads and reads how many
    // interstitials a run may hand out.
    void Initialize(const std::vector<AdPtr>& adsList, ICrossPromotionProxy& proxy);

    // One entry of the kind to the callback, now or when the next image of the kind arrives
    // (one pending request; a newer one replaces it), or null.
    void GetNextAd(KxLib::CrossPromotion::AdType adType, OnGetNextAd onGetNextAd);
    void RestartAdShowed(KxLib::CrossPromotion::AdType adType);
    std::vector<AdPtr> GetAdsList(KxLib::CrossPromotion::AdType adType) const;
    std::vector<AdPtr> GetAdsListAvailable(KxLib::CrossPromotion::AdType adType) const;
    bool HasAdAvailable(KxLib::CrossPromotion::AdType adType) const;
    bool HasAdAvailable() const { return HasAdAvailable(m_AdTypeDefault); }
    bool HasAnyAdAvailable(KxLib::CrossPromotion::AdType adType) const;
    bool HasAdNotDownloaded(KxLib::CrossPromotion::AdType adType) const;
    // Random: any entry of the kind, available or not; else the first available, unshown one.
    AdPtr GetAdAvailableToShow(KxLib::CrossPromotion::AdType adType, bool random) const;
    KxLib::CrossPromotion::AdType GetAdTypeToShow() const;

    // The view's object; null when a view is current or none can be made.
    virtual engine::GameObject* InstantiateAd();
    // A copy of the first template of the kind, made the current view; null without one.
    virtual engine::GameObject* InstantiateAd(KxLib::CrossPromotion::AdType adType);
    virtual void DestroyAd();
    // Something the back key should close is up (not a banner).
    virtual bool ExistAdsShown() const;
    // Closes that, as the back key does: the info panel first, else bubbles or an interstitial.
    virtual void CloseAdShown();
    void ShowInfoPanel();
    // Opens the entry's store page, then raises onAdClicked; a link that is not a web address is
    // logged and neither opened nor reported.
    void AdOnClick(const AdPtr& ad);

    int adsDownloaded() const;
    bool isInitialized() const { return m_IsInitialized; }
    ICrossPromotionProxy* proxy() const { return m_Proxy; }
    KxLib::CrossPromotion::AdType adType() const { return m_AdTypeDefault; }
    void SetAdType(const KxLib::CrossPromotion::AdType type) { m_AdTypeDefault = type; }
    ACPView* currentView() const { return m_CurrentAcpView.Get(); }
    engine::GameObject* infoPanel() const { return m_InfoPanelInstance.Get(); }
    const std::vector<AdPtr>& adsList() const { return m_AdsList; }

    CallbackEvent<AdPtr> onAdClicked;
    CallbackEvent<engine::GameObject*> onInfoPanelShowed;
    CallbackEvent<AdPtr> onGetNextAd;

private:
    struct Download {
        bool inFlight = false;
        int failures = 0;
        double failedAt = 0.0;
    };

    void TryDownloadAdNotAvailable();
    bool MayDownload(std::size_t index) const;
    void DownloadNextAd(std::size_t index);
    engine::Routine RetryLater();
    void OnInterstitialClosed();

    bool m_DontDestroyOnLoad = false;
    std::vector<engine::Ref<engine::GameObject>> m_aCPViews;
    engine::Ref<engine::GameObject> m_InfoPanel;
    bool m_IsInitialized = false;
    OnGetNextAd m_OnGetNextAdCallback;
    KxLib::CrossPromotion::AdType m_AdTypeNextAd = KxLib::CrossPromotion::AdType::Banner;
    std::vector<AdPtr> m_AdsList;
    std::vector<Download> m_downloads;  // one per entry of m_AdsList
    ICrossPromotionProxy* m_Proxy = nullptr;
    KxLib::CrossPromotion::AdType m_AdTypeDefault = KxLib::CrossPromotion::AdType::Banner;
    engine::Ref<ACPView> m_CurrentAcpView;
    engine::Ref<engine::GameObject> m_InfoPanelInstance;
    int m_NumberInterstitialToShow = 1;
    int m_interstitialShown = 0;
    std::size_t m_LastAdTryDownload = 0;
    bool m_retryWaiting = false;
    bool m_closeHandlerOn = false;  // the current interstitial's one-shot close handler
    std::optional<engine::ServiceRegistry::Scope<CrossPromotionManager>> m_installed;
};
