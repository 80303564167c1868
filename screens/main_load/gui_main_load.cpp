/*
 * Takes the player from start-up to the main menu. Start prepares the session and starts
 * WaitLoginGPGS, which puts up the splash if there is one and then starts LoadGameScene. When the
 * scene is in and the minimum time has passed, OnLoaded picks the way on: a continue button, an
 * interstitial or straight ahead. These ways meet in OnLoadedCallback and ShowHome, as does a loss
 * of focus. Two flags guard ShowHome: m_isCallKxAds keeps it shut until the load is through, and
 * m_isShowHome lets it run once.
 */
#include "screens/main_load/gui_main_load.h"

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/iap_product.h"
#include "economy/store/product.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "foundation/config/configuration.h"
#include "foundation/util/string_extensions.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "services/social/social_manager.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/ads/kx_ads.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/consent/privacy_manager.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/double_view.h"
#include "screens/main_load/main_load_texts.h"

namespace ZK::UI {

namespace T = MainLoadTexts;
using Reads = platform::RemoteConfigReads;

namespace {

constexpr int kFrameRate = 60;
constexpr double kFirstWaitSeconds = 0.1;
constexpr double kAdWaitSeconds = 1.0;

// A missing inventory or product counts as not bought, so Start then leaves ads enabled.
bool RemoveAdsBought() {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    const KxLib::Store::Product* const product = inventory ? inventory->FindProduct(T::kRemoveAds) : nullptr;
    return product && product->IsBought();
}

// Asks for the same id among the IAP products, where RemoveAdsBought asks among the store
// products; NoticeWanted relies on this one.
bool RemoveAdsBoughtIAP() {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    const KxLib::IAP::IAPProduct* const product = inventory ? inventory->FindProductIAP(T::kRemoveAds) : nullptr;
    return product && product->IsBought();
}

}  // namespace

void GUIMainLoad::Describe(engine::TypeBuilder<GUIMainLoad>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_progressBar", &GUIMainLoad::m_progressBar)
        .Field("m_minTimeToLoad", &GUIMainLoad::m_minTimeToLoad)
        .Field("m_progressBarGo", &GUIMainLoad::m_progressBarGo)
        .Field("m_removeAdsGo", &GUIMainLoad::m_removeAdsGo)
        .Field("m_analyticsObject", &GUIMainLoad::m_analyticsObject);
}

// Null when no splash was made. A splash that AwaitInterstitial has deactivated is still returned,
// because the reference is not cleared there.
DoubleView* GUIMainLoad::splash() const { return m_DoubleCrosspromotionInstance.Get(); }

::UI::Action GUIMainLoad::Callback(void (GUIMainLoad::*method)()) {
    // The action holds a reference, not a bare this, and does nothing once the loader is gone.
    // That matters because the splash and the ad front-end keep these actions for later.
    return [self = engine::Ref<GUIMainLoad>(this), method] {
        if (GUIMainLoad* const loader = self.Get()) (loader->*method)();
    };
}

void GUIMainLoad::LogFirstSession(const std::string_view event) {
    // Relies on Start having raised the counter already: a stored 0 becomes 1 and counts as the
    // first session, a stored 1 becomes 2 and logs nothing.
    if (Configuration::sessionCounter() != 1) return;
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) analytics->LogEvent(event);
}

void GUIMainLoad::Start() {
    ::UI::GUIBase::Start();
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) {
        ads->SetAdsEnabled(!RemoveAdsBought());
        ads->OnEnterIngame();
    }
    // Load, raise, save: the counter must be read before it is raised, and saving at once makes
    // the session count even if the app ends during loading.
    Configuration::LoadValues();
    Configuration::SetSessionCounter(Configuration::sessionCounter() + 1);
    Configuration::SaveValues();
    engine::Time::SetTargetFrameRate(kFrameRate);
    engine::Input::Current().SetMultiTouchEnabled(false);
    if (Configuration::sessionCounter() == 1) {
        LogFirstSession(PrivacyManager::IsConsentAccepted() ? T::kEventGdprShown : T::kEventGdprNotShown);
        LogFirstSession(T::kEventLoadStarted);
    }
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    StartCoroutine(WaitLoginGPGS());
}

// No login is awaited here. The splash comes first so that the load finds it in place, and
// m_loginFinished is set as soon as the load has been started, which lets Update show the bar and
// the notice.
engine::Routine GUIMainLoad::WaitLoginGPGS() {
    ShowPromotion();
    StartCoroutine(LoadGameScene(std::string(T::kHomeScene)));
    m_loginFinished = true;
    co_await engine::WaitForNextFrame();
}

void GUIMainLoad::ShowPromotion() {
    if (!DoubleView::IsDoubleCrosspromotionActive()) return;
    // Players who bought the removal of ads see the splash only if the remote flag for spenders is
    // on.
    if (RemoveAdsBought() && !Reads::GetValueBool(T::kRemoteCrossPromotionSpenders)) return;
    CrossPromotionManager* const manager = CrossPromotionManager::Instance();
    engine::GameObject* const made = manager ? manager->InstantiateAd(KxLib::CrossPromotion::AdType::LoadScreen) : nullptr;
    DoubleView* const view = made ? made->GetComponent<DoubleView>() : nullptr;
    m_DoubleCrosspromotionInstance = view;
    if (!view) return;
    view->onClose = Callback(&GUIMainLoad::ClosePromotion);
    view->onContinue = Callback(&GUIMainLoad::ContinueLoad);
    engine::GameObject* const bar = m_progressBarGo.Get();
    engine::GameObject* const notice = m_removeAdsGo.Get();
    if (bar) {
        // The old place is remembered before the move, so that ClosePromotion can put the bar
        // back; the notice is treated the same way. Without a marker child the object stays where
        // it is.
        m_LastProgressBarPosition = bar->transform().position();
        if (const engine::Transform* const marker = transform().Find(T::kProgressBarPosition)) {
            bar->transform().SetPosition(marker->position());
        }
    }
    if (notice) {
        m_LastRemoveAdsGoPosition = notice->transform().position();
        if (const engine::Transform* const marker = transform().Find(T::kNoticePosition)) {
            notice->transform().SetPosition(marker->position());
        }
        if (engine::Transform* const panel = notice->transform().Find(T::kRemoveAdsPanel)) {
            panel->gameObject().SetActive(false);
        }
    }
}

// The bar runs from 0 to 2 so that it can hold two passes of a progress that runs from 0 to 1. A
// rise is added to the bar, and a fall is taken as the start of the second pass. For example,
// progress 0.9 followed by 0.1 sets the bar to 1.1, and a further step to 0.4 adds 0.3 and gives
// 1.4.
void GUIMainLoad::FollowProgress(const float progress) {
    engine::ui::Slider* const bar = m_progressBar.Get();
    const float delta = progress - m_lastProgress;
    if (bar && delta > 0.0f) bar->SetValue(bar->value() + delta);
    if (bar && delta < 0.0f) bar->SetValue(progress + 1.0f);
    m_lastProgress = progress;
}

// The name is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the first wait.
engine::Routine GUIMainLoad::LoadGameScene(std::string sceneName) {
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
    co_await engine::WaitForSeconds(kFirstWaitSeconds);
    float timer = 0.0f;
    m_loadScene = gameObject().world().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (engine::ui::Slider* const bar = m_progressBar.Get()) {
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(kBarMaximum);
    }
    // Starting from the current progress keeps the first FollowProgress call from seeing a jump.
    m_lastProgress = m_loadScene->progress();
    while (!m_loadScene->isDone()) {
        FollowProgress(m_loadScene->progress());
        co_await engine::WaitForNextFrame();
        timer += engine::Time::deltaTime();
    }
    // Loading time counts towards the minimum. With the default of 6 seconds, a load of 2.5
    // seconds is followed by about 3.5 more. In this loop the clock stands still while the splash
    // shows its info panel, so reading it does not use up the time.
    while (timer < m_minTimeToLoad) {
        const DoubleView* const view = splash();
        if (!view || !view->IsInfoPanelActive()) timer += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame();
    }
    if (engine::ui::Slider* const bar = m_progressBar.Get()) bar->SetValue(kBarMaximum);
    // The scene found here is the one ShowHome makes active, so the loader goes on only when the
    // world knows it by name.
    engine::World& world = gameObject().world();
    while (!(m_nextScene = world.GetSceneByName(sceneName))) co_await engine::WaitForNextFrame();
    LogFirstSession(T::kEventLoadFinished);
    // Read for a forced-update check that does not exist yet.
    [[maybe_unused]] const std::int64_t versionCheck = Reads::GetValueLong(T::kRemoteVersionCheck);
    [[maybe_unused]] const std::vector<std::string> supported =
        StringExtensions::Split(Reads::GetValueString(T::kRemoteVersionSupported), T::kVersionSeparator);
    // Must be set before OnLoaded, which may reach ShowHome directly; with the flag still false
    // ShowHome would return without doing anything.
    m_isCallKxAds = true;
    if (engine::GameObject* const analytics = m_analyticsObject.Get()) analytics->SetActive(true);
    OnLoaded(Callback(&GUIMainLoad::OnLoadedCallback));
    m_IsLoadCompleted = true;
}

void GUIMainLoad::HideBarAndNotice() const {
    if (engine::GameObject* const bar = m_progressBarGo.Get()) bar->SetActive(false);
    if (engine::GameObject* const notice = m_removeAdsGo.Get()) notice->SetActive(false);
}

// With a splash, the continue button is used unless the ad is on and the button is off. Without a
// splash the button setting has no effect: the ad is awaited if it is on, otherwise the action
// runs at once.
void GUIMainLoad::OnLoaded(const ::UI::Action& action) {
    const bool showAd = Reads::GetValueBool(T::kRemoteShowOnLoadedAd);
    DoubleView* const view = splash();
    if ((Reads::GetValueBool(T::kRemoteShowContinueButton) || !showAd) && view) {
        view->ShowContinueButton();
        HideBarAndNotice();
        // Stops Update from switching the hidden bar and notice on again while the player decides.
        m_IngoreAutoActive = true;
        return;
    }
    if (showAd) {
        AwaitInterstitial();
        return;
    }
    if (action) action();
}

void GUIMainLoad::AwaitInterstitial() {
    if (DoubleView* const view = splash()) {
        // Cleared before hiding, so that closing the splash can no longer lead to ClosePromotion
        // while the ad is awaited.
        view->onClose = nullptr;
        view->gameObject().SetActive(false);
    }
    HideBarAndNotice();
    StartCoroutine(ShowOnLoadAd());
}

// Runs when the player presses on from the splash. The remote setting is read afresh, and decides
// between the ad and the menu.
void GUIMainLoad::ContinueLoad() {
    if (!Reads::GetValueBool(T::kRemoteShowOnLoadedAd)) {
        OnLoadedCallback();
        return;
    }
    AwaitInterstitial();
}

// Closing the splash during the load just puts bar and notice back; after the load it also goes on
// to the menu.
void GUIMainLoad::ClosePromotion() {
    if (m_IsLoadCompleted) OnLoadedCallback();
    if (!splash()) return;
    if (engine::GameObject* const bar = m_progressBarGo.Get()) bar->transform().SetPosition(m_LastProgressBarPosition);
    if (engine::GameObject* const notice = m_removeAdsGo.Get()) notice->transform().SetPosition(m_LastRemoveAdsGoPosition);
}

// The remote number is how many one-second waits are allowed. With 3 and no ad ready, the check
// runs at about 0, 1, 2 and 3 seconds, and the last one goes on regardless. Zero or less goes on
// at the first check. A missing front-end uses up the waits too.
engine::Routine GUIMainLoad::ShowOnLoadAd() {
    std::int64_t times = Reads::GetValueLong(T::kRemoteTimesAskForAd);
    while (true) {
        KxLib::KxAds* const ads = KxLib::KxAds::instance();
        if (times <= 0 || (ads && ads->IsInterstitialAvailableToShow())) {
            // Without an ad front-end nothing can be shown: the loader goes on at once.
            if (ads) {
                ads->OnLoaded(Callback(&GUIMainLoad::OnLoadedCallback));
            } else {
                OnLoadedCallback();
            }
            co_await engine::WaitForNextFrame();
            co_return;
        }
        engine::Log::Info(std::string(T::kWaitAd) + std::to_string(times));
        --times;
        co_await engine::WaitForSeconds(kAdWaitSeconds);
    }
}

void GUIMainLoad::OnLoadedCallback() {
    LogFirstSession(T::kEventLoadCallback);
    const ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    // The menu may already be up by another way, such as a loss of focus, and must not be opened
    // twice.
    if (manager && manager->currentGUIId() == ::UI::ConstGUI::mainMenu) return;
    ShowHome();
}

void GUIMainLoad::ShowHome() {
    // Calls that come before the load is through are dropped, not queued; the end of the load has
    // its own way here.
    if (!m_isCallKxAds || m_isShowHome) return;
    m_isShowHome = true;
    engine::World& world = gameObject().world();
    world.Destroy(&gameObject());
    world.UnloadSceneAsync(T::kMainScene);
    if (m_nextScene) world.SetActiveScene(*m_nextScene);
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
        manager->ReplaceUI(::UI::ConstGUI::mainMenu, true, 0.0f, nullptr, nullptr, nullptr);
    }
    if (ZK::GPGS::SocialManager* const social = ZK::GPGS::SocialManager::Instance()) social->FirstAuthenticate({});
}

// Losing focus after the load moves on to the menu, unless a splash exists, in which case the
// player's choice or the ad decides. Before the end of the load ShowHome ignores the call.
void GUIMainLoad::OnApplicationFocus(const bool focused) {
    if (focused) return;
    const ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (manager && manager->currentGUIId() == ::UI::ConstGUI::mainMenu) return;
    if (splash()) return;
    ShowHome();
}

// The notice waits until inventory and languages are ready, since before that neither the purchase
// nor the text can be relied on.
bool GUIMainLoad::NoticeWanted() const {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    return inventory && inventory->initialized() && m_loginFinished && Language::LanguageSettings::initialized() &&
           !RemoveAdsBoughtIAP() && Reads::GetIntProperty(T::kRemoteNoticeEnabled) == 1;
}

// Switches objects on but never off, polling because the notice's conditions come true at
// different times.
void GUIMainLoad::Update() {
    if (m_IngoreAutoActive) return;
    engine::GameObject* const bar = m_progressBarGo.Get();
    if (bar && !bar->activeSelf() && m_loginFinished) bar->SetActive(true);
    engine::GameObject* const notice = m_removeAdsGo.Get();
    if (notice && !notice->activeSelf() && NoticeWanted()) notice->SetActive(true);
}

}  // namespace ZK::UI
