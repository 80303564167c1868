/*
 * Drives the main menu: its buttons, the offers it pushes, its cross-promotion ad and the way out
 * of the app. Focus and LostFocus bracket the time on top, pairing the ad's creation with its
 * removal and renewing the timed-product check. The mode buttons of the run ask TutorialRule first
 * and stop if it has taken over. Games start through OpenLoading, which opens the independent
 * loading screen and has the menu destroyed, so actions handed on from here must not count on the
 * menu still existing.
 */
#include "screens/menu/gui_main_menu.h"

#include <string>
#include <vector>

#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/store/iap_product.h"
#include "economy/store/product.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/input/device_orientation.h"
#include "engine/input/screen.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/format_value.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/gui_gradient.h"
#include "platform/prefs/file_platform_prefs.h"
#include "platform/remote_config/remote_config_reads.h"
#include "run/game_manager/game_manager.h"
#include "run/rules/tutorial_phase.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/menu/main_menu_analytics.h"
#include "screens/menu/main_menu_hooks.h"
#include "screens/menu/main_menu_texts.h"
#include "services/ads/kx_ads.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "store_screens/offers/offer_checks.h"

namespace ZK::UI {

namespace T = MainMenuTexts;
using ::UI::ConstGUI;
using ::UI::ExtraPairs;
using Reads = platform::RemoteConfigReads;

namespace {

constexpr int kBannerPosition = 1;

::UI::GUIManager* Manager() { return ::UI::GUIManager::instance(); }

void PlayButtonSound() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
}

void LogEvent(const std::string_view name) {
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) analytics->LogEvent(name);
}

void CheckTimeProduct() {
    if (Store::TovoInventory* const inventory = Store::TovoInventory::Instance()) inventory->CheckTimeProduct();
}

// A missing inventory or product counts as not bought, which leaves cross promotion wanted.
bool RemoveAdsBought() {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    const KxLib::Store::Product* const product = inventory ? inventory->FindProduct(T::kRemoveAds) : nullptr;
    return product && product->IsBought();
}

// A missing product gives 0, so that PushOffer can compare two readings without a special case.
float PremiumMultiplierStock() {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    const KxLib::IAP::IAPProduct* const product = inventory ? inventory->FindProductIAP(T::kPremiumCoinMultiplier) : nullptr;
    return product ? product->stock() : 0.0f;
}

template <class T>
T* FindService() {
    return engine::World::Current().services().Find<T>();
}

// A popup with its page's extras put on the page.
void ShowPage(const int id, const int page, const ExtraPairs& pageExtras) {
    ::UI::GUIManager* const manager = Manager();
    if (!manager) return;
    // The popup has to be the current screen by the next statement, because the page's extras are
    // put on whatever currentGUI returns.
    manager->ShowPopup(id, ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), pageExtras);
}

// The platform store's once-only flag; false when it was set already.
bool PlatformFirstTime(const std::string_view flag) {
    platform::FilePlatformPrefs& prefs = platform::FilePlatformPrefs::Default();
    if (prefs.GetInt(flag, 0) != 0) return false;
    // The flag is spent by asking, before anything is shown, and saved at once so that it holds
    // across restarts.
    prefs.SetInt(flag, 1);
    prefs.Save();
    return true;
}

}  // namespace

// The strings are the names under which the registry knows the button handlers. Renaming a C++
// method is harmless as long as its string stays the same.
void GUIMainMenu::Describe(engine::TypeBuilder<GUIMainMenu>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_MultiplayerButtonLock", &GUIMainMenu::m_MultiplayerButtonLock)
        .Method("ButtonShopOnClick", &GUIMainMenu::ButtonShopOnClick)
        .Method("ButtonConsumableShopOnClick", &GUIMainMenu::ButtonConsumableShopOnClick)
        .Method("ButtonShopCustomOnClick", &GUIMainMenu::ButtonShopCustomOnClick)
        .Method("ButtonConfigOnClick", &GUIMainMenu::ButtonConfigOnClick)
        .Method("ButtonLevelsMenu", &GUIMainMenu::ButtonLevelsMenu)
        .Method("ButtonMultiplayerMenu", &GUIMainMenu::ButtonMultiplayerMenu)
        .Method("ButtonInfinity", &GUIMainMenu::ButtonInfinity)
        .Method("ButtonSnakeMiniGame", &GUIMainMenu::ButtonSnakeMiniGame)
        .Method("LoadGame", &GUIMainMenu::LoadGame);
}

void GUIMainMenu::Awake() {
    CheckTimeProduct();
    // Tells the first Focus that the check has just been made, so it is not repeated; LostFocus
    // clears the flag and the next Focus checks again.
    m_IsCheck = true;
}

void GUIMainMenu::Start() {
    ::UI::GUIBase::Start();
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayMainMenu();
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (ads) ads->OnExitIngame();
    MainMenuAnalytics::SendExperiment();
    MainMenuAnalytics::SendFirstSession();
    if (ads) ads->SetBannerPosition(kBannerPosition);
    if (CrossPromotionManager* const promotion = CrossPromotionManager::Instance()) {
        promotion->onInfoPanelShowed.Add(InfoPanelHandler());
        // Remembers that the handler was really added, since the promotion manager may be missing
        // now and present in OnDestroy.
        m_listensInfoPanel = true;
    }
}

void GUIMainMenu::OnDestroy() {
    // A menu that is gone must not be called back.
    CrossPromotionManager* const promotion = CrossPromotionManager::Instance();
    if (promotion && m_listensInfoPanel) promotion->onInfoPanelShowed.Remove(InfoPanelHandler());
}

// Add and Remove both get their callback from here, so the two bindings are identical and the one
// added can be matched on removal.
Callback<engine::GameObject*> GUIMainMenu::InfoPanelHandler() {
    return Callback<engine::GameObject*>::Bind<&GUIMainMenu::OnInfoPanelShowed>(this);
}

// The next cancel is then used up by the panel instead of leaving the app.
void GUIMainMenu::OnInfoPanelShowed(engine::GameObject*) { m_IgnoreOneCancel = true; }

// Buyers of the ad removal get cross promotion only where the remote flag for spenders is on.
bool GUIMainMenu::CrossPromotionWanted() {
    return !RemoveAdsBought() || Reads::GetValueBool(T::kRemoteCrossPromotionSpenders);
}

void GUIMainMenu::Focus() {
    ::UI::GUIBase::Focus();
    if (!m_IsCheck) {
        CheckTimeProduct();
        m_IsCheck = true;
    }
    CrossPromotionManager* const promotion = CrossPromotionManager::Instance();
    if (promotion && CrossPromotionWanted()) promotion->InstantiateAd();
    LogEvent(T::kEventMainMenu);
    // The first-show flag lives in a world service, not in the menu, so a menu built anew after a
    // run does not report the app as loaded again.
    MainMenuSession& session = gameObject().world().services().Get<MainMenuSession>();
    if (session.isFirstShowMainMenu) {
        session.isFirstShowMainMenu = false;
        if (Configuration::sessionCounter() == 1) LogEvent(T::kEventFirstMainMenu);
        LogEvent(T::kEventAppLoaded);
    }
    const MultiplayerButtonLock* const lock = m_MultiplayerButtonLock.Get();
    // The unlock message is shown once, guarded by its stored flag. It also needs m_IsPushed,
    // which PushOffer sets on showing one of the two packs.
    if (m_IsPushed && lock && lock->IsUnlock() && lock->isLockCloud() &&
        !FilePlayerPrefs::GetBool(T::kMultiplayerUnlockPushed, false)) {
        ShowMultiplayerUnlocked();
    }
    if (onFocus) onFocus();
}

void GUIMainMenu::ShowMultiplayerUnlocked() const {
    // The event has a stored flag of its own, apart from the one for the popup, so it is logged
    // once even if the popup comes round again.
    if (!FilePlayerPrefs::GetBool(T::kMultiplayerUnlockAnalyticsSent, false)) {
        LogEvent(T::kEventMultiplayerUnlocked);
        FilePlayerPrefs::SetBool(T::kMultiplayerUnlockAnalyticsSent, true);
    }
    ShowPage(ConstGUI::popupGeneric, ConstGUI::PopupGeneric::acceptNoTitle,
             {std::string(T::kDescriptionIdKey), std::string(T::kUnlockedDescription)});
    FilePlayerPrefs::SetBool(T::kMultiplayerUnlockPushed, true);
}

// Undoes what Focus set up: the ad is destroyed, and the cleared flag makes the next Focus check
// the timed products.
void GUIMainMenu::LostFocus() {
    ::UI::GUIBase::LostFocus();
    m_IsCheck = false;
    if (CrossPromotionManager* const promotion = CrossPromotionManager::Instance()) promotion->DestroyAd();
}

void GUIMainMenu::OpenGUI() { PushOffer(); }

// Shows at most one offer per call, in fixed order: free premium pack, one-time offer,
// subscription. True means that a page was requested.
bool GUIMainMenu::PushOffer() {
    MainMenuOffers& offers = engine::World::Current().services().Get<MainMenuOffers>();
    // Read before CheckIsActiveFreePremiumPack, because the test below looks for a change in stock
    // made during that call. If the stock goes from 0 to 1 the page may be shown; if it is 1
    // before and after, the pack is passed over.
    const float stockBefore = PremiumMultiplierStock();
    if (offers.CheckIsActiveFreePremiumPack() && PremiumMultiplierStock() != stockBefore &&
        FilePlayerPrefs::GetInt(T::kFreePremiumPackPushed, 0) == 0) {
        ShowPage(ConstGUI::push, ConstGUI::Push::FreePremiumPack, {});
        FilePlayerPrefs::SetInt(T::kFreePremiumPackPushed, 1);
        m_IsPushed = true;
        return true;
    }
    // PlatformFirstTime must stay last in the condition: it sets the flag as it asks, and would
    // otherwise spend the one showing while the offer is not active. The subscription below
    // follows the same rule.
    if (offers.CheckIsActiveOneTimeOfferPack() && PlatformFirstTime(T::kOneTimeOfferPushed)) {
        ShowPage(ConstGUI::push, ConstGUI::Push::OneTimeOfferPack, {});
        m_IsPushed = true;
        return true;
    }
    if (offers.IsSubscriptionAvailable() && PlatformFirstTime(T::kSubscriptionPushed)) {
        ShowPage(ConstGUI::push, ConstGUI::Push::Subscription, {std::string(T::kIsPushedKey), true});
        return true;
    }
    return false;
}

void GUIMainMenu::OnCancel() {
    CrossPromotionManager* const promotion = CrossPromotionManager::Instance();
    // A cancel first goes to an open promotion ad or to the info panel's one-time flag, and ends
    // there. The player needs another press to get to the exit.
    if ((promotion && promotion->ExistAdsShown()) || m_IgnoreOneCancel) {
        if (promotion) promotion->CloseAdShown();
        m_IgnoreOneCancel = false;
        return;
    }
    // With the remote popup setting off, the app is left without a question.
    if (!Reads::GetValueBool(T::kRemoteExitPopup)) {
        Exit();
        return;
    }
    ShowPage(ConstGUI::popupGeneric, ConstGUI::PopupGeneric::noYestWithoutTitle,
             {std::string(T::kDescriptionIdKey), std::string(T::kExitDescription), std::string(T::kClosePressYesKey),
              false, std::string(T::kCallbackKey), ::UI::BoolAction([](const bool yes) {
                  if (yes) Exit();
              })});
}

void GUIMainMenu::Exit() {
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) return;
    // Closing happens in the front-end's callback, which looks the instance up again instead of
    // keeping a pointer that may be stale by then.
    ads->OnApplicationExit([] {
        if (KxLib::KxAds* const live = KxLib::KxAds::instance()) live->CloseApp();
    });
}

// True means the game is already loading and the caller must stop. This happens while the last
// completed phase is below MovementTutorial. The chosen mode is kept in tutorialGameMode because
// LoadGame sets the current mode to Endless.
bool GUIMainMenu::TutorialRule(const GameMode mode) {
    if (Configuration::lastCompletedBasicTutorialPhase() >= static_cast<int>(TutorialPhase::MovementTutorial)) return false;
    Configuration::tutorialGameMode = mode;
    LoadGame();
    return true;
}

// The gradient is started before the screen is replaced, and the first callback given to ReplaceUI
// lets it continue. The caller's own action travels separately as callbackShow.
void GUIMainMenu::ReplaceWithFade(const int id, const ExtraPairs& extras, ::UI::Action callbackShow) const {
    GUIGradient::ShowGradient(kFadeSeconds, 0.0f, kFadeSeconds, false, true, nullptr, nullptr);
    if (::UI::GUIManager* const manager = Manager()) {
        manager->ReplaceUI(id, [] { GUIGradient::ContinueGradient(); }, std::move(callbackShow), extras);
    }
}

void GUIMainMenu::ButtonShopOnClick() {
    PlayButtonSound();
    if (::UI::GUIManager* const manager = Manager()) manager->ShowPopup(ConstGUI::inapStore);
}

void GUIMainMenu::ButtonConfigOnClick() {
    PlayButtonSound();
    if (::UI::GUIManager* const manager = Manager()) manager->ShowPopup(ConstGUI::config);
}

void GUIMainMenu::ButtonConsumableShopOnClick() {
    PlayButtonSound();
    ReplaceWithFade(ConstGUI::consumableShop, {});
}

void GUIMainMenu::ButtonShopCustomOnClick() {
    PlayButtonSound();
    ReplaceWithFade(ConstGUI::customizerStore,
                    {std::string(ScreensTexts::kIndexKey), ConstGUI::CustomizerStore::characterSelection});
}

void GUIMainMenu::ButtonLevelsMenu() {
    PlayButtonSound();
    MainMenuAnalytics::SendModeSelection(GameMode::Mission);
    if (TutorialRule(GameMode::Mission)) return;
    LogEvent(T::kEventLevelsSelection);
    // The mode is set by the show callback, not at the press, so it stays unchanged until that
    // callback runs.
    ReplaceWithFade(ConstGUI::levelsMenu, {}, [] { Configuration::SetCurrentGameMode(GameMode::Mission); });
}

void GUIMainMenu::ButtonMultiplayerMenu() {
    PlayButtonSound();
    const MultiplayerButtonLock* const lock = m_MultiplayerButtonLock.Get();
    // A menu without a lock object counts as unlocked. A locked press shows the level needed,
    // passed as a value for the description text, and returns before selection events or the
    // tutorial rule.
    if (lock && !lock->IsUnlock()) {
        ShowPage(ConstGUI::popupGeneric, ConstGUI::PopupGeneric::acceptNoTitle,
                 {std::string(T::kDescriptionIdKey), std::string(T::kLockedDescription), std::string(T::kParamsKey),
                  std::vector<Language::FormatValue>{Language::FormatValue(lock->levelToUnlock())}});
        return;
    }
    MainMenuAnalytics::SendModeSelection(GameMode::Multiplayer);
    LogEvent(T::kEventMultiplayerSelection);
    if (TutorialRule(GameMode::Multiplayer)) return;
    Configuration::SetCurrentGameMode(GameMode::Multiplayer);
    ReplaceWithFade(ConstGUI::multiplayerHome, {});
}

void GUIMainMenu::ButtonInfinity() {
    PlayButtonSound();
    MainMenuAnalytics::SendModeSelection(GameMode::Endless);
    if (TutorialRule(GameMode::Endless)) return;
    LogEvent(T::kEventEndlessSelection);
    // Counted after the tutorial rule, so a press that leads to the tutorial is not a play. The
    // first real press gives 0 + 1 = 1, and that new number is what the set check sees.
    const int plays = FilePlayerPrefs::GetInt(T::kEndlessPlaysCount, 0) + 1;
    FilePlayerPrefs::SetInt(T::kEndlessPlaysCount, plays);
    SetManager* const sets = SetManager::Instance();
    ::UI::GUIManager* const manager = Manager();
    // With no manager the id is -1.
    const int top = manager ? manager->currentGUIId() : -1;
    if (sets && sets->IsTrySetAvailable(top, plays)) {
        const engine::Ref<GUIMainMenu> self(this);
        // The run is not started here but by the page's callback, which holds a reference and does
        // nothing if the menu has gone in the meantime.
        ShowPage(ConstGUI::sets, ConstGUI::Sets::trySet, {std::string(T::kCallbackKey), ::UI::Action([self] {
                                                                if (GUIMainMenu* const menu = self.Get()) menu->LoadGame();
                                                            })});
        return;
    }
    LoadGame();
}

// Without a manager nothing opens and the menu stays. The callback that destroys the menu captures
// nothing and fetches the manager again, so it does not depend on this object.
void GUIMainMenu::OpenLoading(::UI::Extras extras) const {
    ::UI::GUIManager* const manager = Manager();
    if (!manager) return;
    manager->ShowGUIIndependent(ConstGUI::loadingIngame, [] {
        if (::UI::GUIManager* const live = Manager()) live->DestroyGUI(ConstGUI::mainMenu);
    }, std::move(extras));
}

void GUIMainMenu::LoadGame() {
    // Set first, because the scene name is looked up for the current mode. Callers that chose
    // another mode, such as TutorialRule, have to store it elsewhere beforehand.
    Configuration::SetCurrentGameMode(GameMode::Endless);
    const GameManager* const game = GameManager::Instance();
    const std::string scene = game ? game->GetGameSceneName(Configuration::currentGameMode()) : std::string();
    OpenLoading(::UI::MakeExtras(ExtraPairs{std::string(T::kGuiKey), ConstGUI::ingameEndless,
                                            std::string(T::kSceneNameKey), scene}));
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnEnterIngame();
}

::UI::Extras GUIMainMenu::MiniGameExtras() const {
    // The actions below capture the world and not the menu, since OpenLoading has the menu
    // destroyed while the rotation screen may still need them.
    engine::World* const world = &gameObject().world();
    // Removes the loading screen, which is searched for below the manager, and then turns the
    // display to landscape.
    const ::UI::Action openGui = [world] {
        ::UI::GUIManager* const manager = Manager();
        auto* const loading = manager ? manager->gameObject().GetComponentInChildren<GUILoadingIngame>(true) : nullptr;
        if (loading) world->Destroy(&loading->gameObject());
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    };
    // All screens go before the game starts, so none is left over it; the entry is looked up at
    // that moment because the game's scene is loaded after this action is made.
    const ::UI::Action complete = [world] {
        if (::UI::GUIManager* const manager = Manager()) manager->DestroyAllGUIs();
        if (MiniGameEntry* const minigame = world->services().Find<MiniGameEntry>()) minigame->StartGame();
    };
    // Either landscape direction is handed over as a target, so the device may be turned both
    // ways.
    return ::UI::MakeExtras(ExtraPairs{std::string(T::kRotationTargetKey), engine::DeviceOrientation::LandscapeLeft,
                                       std::string(T::kSecondRotationTargetKey), engine::DeviceOrientation::LandscapeRight,
                                       std::string(T::kSetTextKey), std::string(T::kOrientationDescription),
                                       std::string(T::kCodeOpenGuiKey), openGui,
                                       std::string(T::kRotationCompleteKey), complete});
}

void GUIMainMenu::ButtonSnakeMiniGame() {
    MainMenuAnalytics::SendModeSelection(GameMode::Snake_MiniGame);
    MainMenuAnalytics::SendSnakePlayed();
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnEnterIngame();
    // Switched off before the scene load is requested, leaving the start to the StartGame call in
    // the rotation's completion action.
    if (MiniGameEntry* const minigame = FindService<MiniGameEntry>()) minigame->SetAutoInit(false);
    // Two sets of extras are nested here: the outer one is for the loading screen, and the inner
    // one is what it passes on to the orientation screen.
    OpenLoading(::UI::MakeExtras(ExtraPairs{std::string(T::kGuiKey), ConstGUI::changeOrientation,
                                            std::string(T::kSceneNameKey), std::string(T::kMiniGameScene),
                                            std::string(T::kDataNewGuiKey), MiniGameExtras()}));
    LogEvent(T::kEventSnakeSelection);
}

}  // namespace ZK::UI
