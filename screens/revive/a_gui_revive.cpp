/*
 * Runs the shared logic of a revive page: a countdown that can be interrupted and resumed, with
 * ways out by coins, by video or by running out of time. Focus starts Timer, which ends in NextGUI
 * unless a button handler stops it first. Popups and stock changes do not touch the clock; they
 * raise m_resetCounter, and the next Focus turns that into a fresh countdown. Both revive ways
 * replace the page with the countdown screen and pass it an action that broadcasts Revive, while
 * NextGUI opens a results screen and broadcasts GameOver.
 */
#include "screens/revive/a_gui_revive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_currency.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "platform/remote_config/remote_config_reads.h"
#include "run/rules/game_rules.h"
#include "run/rules/highscore_checker.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/modes_texts.h"
#include "run/rules/offline_game_rules.h"
#include "run/rules/revive_type.h"
#include "run/runner/distance_counter.h"
#include "screens/common/screen_calls.h"
#include "screens/revive/revive_condition.h"
#include "services/ads/kx_ads.h"

namespace {

using Remote = platform::RemoteConfigReads;

UI::GUIManager* Manager() { return UI::GUIManager::instance(); }

using ScreenCalls::LogAnalytics;
using ScreenCalls::PlayButtonSound;
using ScreenCalls::RewardedAdAvailable;

// A missing inventory counts as a stock of 0, which is below any price of 1 or more.
float PremiumStock() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    return inventory ? inventory->GetCurrencyStock(CurrencyType::premiumCoin) : 0.0f;
}

// The text as a real number when the whole of it is one.
std::optional<float> ParseSeconds(const std::string& text) {
    float value = 0.0f;
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses text
    // such as "5s", while "5" gives 5.
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

// Broadcasts the revive once the countdown has shown.
UI::Action BroadcastRevive(const ReviveType kind) {
    // The kind is captured by value and the page is not captured at all, so the action does not
    // depend on the page still existing when it runs.
    return [kind] { Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, kind); };
}

// Collects what the progress test needs. A missing counter, rules object or level leaves the
// matching field at 0 instead of failing.
ReviveProgress RunProgress(const engine::World& world) {
    ReviveProgress progress;
    progress.mode = Configuration::currentGameMode();
    progress.highScore = FilePlayerPrefs::GetFloat(ModesTexts::kHighScoreKey, 0.0f);
    if (const DistanceCounter* const counter = world.FindObjectOfType<DistanceCounter>()) {
        progress.distance = counter->distanceSum();
    }
    const ZK::MissionGameRules* const rules = ZK::MissionGameRules::current();
    const Level* const level = rules ? rules->currentLevel() : nullptr;
    // A third-star quantity of 0 would make the division invalid, so the ratio then stays 0. With
    // 30 reached of 60 it becomes 0.5.
    if (level && level->thirdStarQuantity() != 0) {
        progress.objectiveRatio = level->progressQuantity() / static_cast<float>(level->thirdStarQuantity());
    }
    return progress;
}

}  // namespace

// Binds names to the fields and click handlers. m_maxTime is not among them: StartTimer sets it
// from m_timeNextGUI.
void AGUIRevive::Describe(engine::TypeBuilder<AGUIRevive>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_timeNextGUI", &AGUIRevive::m_timeNextGUI)
        .Field("m_timeDiscountPressBack", &AGUIRevive::m_timeDiscountPressBack)
        .Field("m_sliderTimer", &AGUIRevive::m_sliderTimer)
        .Field("m_videoButton", &AGUIRevive::m_videoButton)
        .Field("m_coinsButton", &AGUIRevive::m_coinsButton)
        .Field("m_textQuantityCoins", &AGUIRevive::m_textQuantityCoins)
        .Field("m_counterText", &AGUIRevive::m_counterText)
        .Field("m_minTime", &AGUIRevive::m_minTime)
        .Method("ContinueCoinsButtonOnClick", &AGUIRevive::ContinueCoinsButtonOnClick)
        .Method("ContinueVideoButtonOnClick", &AGUIRevive::ContinueVideoButtonOnClick)
        .Method("NextGUI", &AGUIRevive::NextGUI);
}

// The price is one more than the revives already used, so the third revive of a run, with a count
// of 2, costs 3 coins. The limit read here reaches the bar only through a StartTimer call that
// comes later.
void AGUIRevive::Start() {
    GUIBase::Start();
    m_elapsed = 0.0f;
    const GameRules* const rules = GameRules::current();
    m_quantityCoinRevive = (rules ? rules->reviveCount() : 0) + 1;
    // The order matters: IsReviveAvailable can fix the world's phase offset as a side effect, and
    // it is asked only when an ad is available.
    ShowVideoButton(RewardedAdAvailable() && IsReviveAvailable(*this));
    if (engine::ui::Text* const price = m_textQuantityCoins.Get()) price->text = std::to_string(m_quantityCoinRevive);
    ReadReviveTime();
    m_stock.Add();
}

// Pairs with the Add in Start. The subscription's callback is bound to this page, so it must not
// stay registered after the page is gone.
void AGUIRevive::OnDestroy() { m_stock.Remove(); }

void AGUIRevive::ReadReviveTime() {
    const std::string text = Remote::GetValueString(ReviveTexts::kReviveTime);
    if (text.empty()) return;
    // A limit of 0 or less, like text that is no number, keeps the built-in limit.
    if (const std::optional<float> seconds = ParseSeconds(text); seconds && *seconds > 0.0f) m_timeNextGUI = *seconds;
}

// A missing or unreadable condition allows the video; only the unreadable one is logged. The
// offset is fetched from the world's services, so it is shared by the pages of that world rather
// than kept per page.
bool AGUIRevive::IsReviveAvailable(const engine::Component& page) {
    const std::string text = Remote::GetValueString(ReviveTexts::kReviveConditionData);
    if (text.empty()) return true;
    const std::optional<ReviveCondition> condition = ReviveCondition::Parse(text);
    if (!condition) {
        engine::Log::Warning(ReviveTexts::kUnreadableCondition);
        return true;
    }
    engine::World& world = page.gameObject().world();
    return IsReviveAllowed(*condition, world.services().Get<ReviveConditionOffset>(),
                           ZK::OfflineGameRules::playCountSession(), RunProgress(world));
}

// Only raises the flag. The clock goes back to zero in the next Focus, so a stock change alone
// does not move a running countdown.
void AGUIRevive::OnCurrencyStockChanged(ZK::Store::TovoCurrency* const currency) {
    if (!currency || currency->type() != CurrencyType::premiumCoin) return;
    if (PremiumStock() >= static_cast<float>(Configuration::numberCoinsToRevive())) m_resetCounter = true;
}

// ---- Timer ----------------------------------------------------------------------------------

void AGUIRevive::Focus() {
    GUIBase::Focus();
    // Without the flag the countdown resumes where it stopped: with 1.2 s elapsed of 3 s, 1.8 s
    // are left. The flag is cleared here so that one request gives one reset.
    if (m_resetCounter) {
        m_resetCounter = false;
        m_elapsed = 0.0f;
    }
    StartTimer();
}

void AGUIRevive::StartTimer() {
    // One timer at a time, also when focus comes back while one runs.
    StopCoroutine(m_timer);
    // Without a bar no timer starts, so the page does not time out; OnCancel then leaves at once
    // instead of shortening the wait.
    engine::ui::Slider* const bar = m_sliderTimer.Get();
    if (!bar) return;
    m_maxTime = m_timeNextGUI;
    bar->SetMaxValue(m_timeNextGUI);
    m_timer = StartCoroutine(Timer());
}

// The elapsed time lives in the page and not in this routine, so it survives a stop and restart,
// and OnCancel can push it forward between frames.
engine::Routine AGUIRevive::Timer() {
    if (engine::ui::Slider* const bar = m_sliderTimer.Get()) bar->SetValue(m_minTime);
    float fraction = 0.0f;
    // The counter text is written only when the rounded second changes; starting at -1 makes the
    // first pass write it while time is left.
    int shown = -1;
    while (fraction < 1.0f) {
        m_elapsed += engine::Time::deltaTime();
        // The division needs a limit above 0, and ReadReviveTime accepts no other from the remote
        // text. Capping at 1 ends the loop even when a long frame or a cancel press overshoots the
        // limit.
        fraction = std::min(m_elapsed / m_timeNextGUI, 1.0f);
        // Halves round to even (2.5 s left shows 2).
        const int seconds = static_cast<int>(std::nearbyint(m_timeNextGUI - m_elapsed));
        engine::ui::Text* const counter = m_counterText.Get();
        if (counter && seconds != shown) {
            shown = seconds;
            counter->text = std::to_string(seconds);
        }
        if (engine::ui::Slider* const bar = m_sliderTimer.Get()) {
            // Moves from the maximum down to the minimum: with 3 and 0, a fraction of 0.5 gives 3
            // + 0.5 * (0 - 3) = 1.5.
            bar->SetValue(m_maxTime + std::clamp(fraction, 0.0f, 1.0f) * (m_minTime - m_maxTime));
        }
        // The wait also follows the last pass, so the empty bar stays for a frame before NextGUI
        // runs.
        co_await engine::WaitForNextFrame();
    }
    NextGUI();
}

// With a bar, a back press does not close the page but takes a little time off the countdown. At
// the default 0.08 s, ten presses shorten it by 0.8 s, and Timer picks this up on its next pass.
void AGUIRevive::OnCancel() {
    GUIBase::OnCancel();
    if (!m_sliderTimer.Get()) {
        NextGUI();
        return;
    }
    m_elapsed += m_timeDiscountPressBack;
}

void AGUIRevive::NextGUI() {
    // The timer, a cancel and the registered method can each get here, so the flag keeps the
    // screen change and the GameOver broadcast to one per page.
    if (m_IsShowNextGUI) return;
    m_IsShowNextGUI = true;
    PlayButtonSound();
    const auto* const checker = gameObject().world().FindObjectOfType<ZK::Endless::HighscoreChecker>();
    int screen = UI::ConstGUI::gameoverEndless;
    // A new high score wins over the game mode, so a mission run that made one also gets the high
    // score screen. GameOver is broadcast even when there is no GUI manager.
    if (checker && checker->highscoreMadeInCurrentRun()) {
        screen = UI::ConstGUI::highScore;
    } else if (Configuration::currentGameMode() == GameMode::Mission) {
        screen = UI::ConstGUI::gameoverMissions;
    }
    if (UI::GUIManager* const manager = Manager()) manager->ReplaceUI(screen);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameOver);
}

// ---- Premium coins --------------------------------------------------------------------------

void AGUIRevive::ContinueCoinsButtonOnClick() {
    if (m_coinReviveTaken) return;
    PlayButtonSound();
    // Stops the countdown, so it cannot end the run while the popup for missing coins is open. If
    // the page stays, Focus starts the timer again.
    StopAllCoroutines();
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    // A stock equal to the price is enough: 3 coins pay for a price of 3, while 2 lead to the
    // popup.
    if (!inventory || PremiumStock() < static_cast<float>(m_quantityCoinRevive)) {
        ShowNotEnoughCoins();
        return;
    }
    // Set before the charge, so a further call cannot take the coins a second time, even while the
    // stock is being changed.
    m_coinReviveTaken = true;
    inventory->AddCurrencyStock(CurrencyType::premiumCoin, -static_cast<float>(m_quantityCoinRevive));
    if (UI::GUIManager* const manager = Manager()) {
        manager->ReplaceUI(UI::ConstGUI::counterDown, BroadcastRevive(ReviveType::Coins));
    }
    LogAnalytics(ReviveTexts::kReviveByGems);
}

// A remote switch chooses between the popup that offers premium coins directly and the one that
// reports too few gems. In both, the extras are put on currentGUI after ShowPopup, so that order
// must stay.
void AGUIRevive::ShowNotEnoughCoins() {
    UI::GUIManager* const manager = Manager();
    if (!manager) return;
    const std::string index(ScreensTexts::kIndexKey);
    if (Remote::GetValueBool(ReviveTexts::kBuyPremiumDirectInGame)) {
        manager->ShowPopup(UI::ConstGUI::noCoins, UI::ExtraPairs{index, UI::ConstGUI::NoCoins::noPremiumAvailable});
        const GameRules* const rules = GameRules::current();
        // The same formula as in Start: revives used so far plus one.
        const float required = static_cast<float>((rules ? rules->reviveCount() : 0) + 1);
        UI::GUISubGUIBase::PutExtra(manager->currentGUI(),
                                    UI::ExtraPairs{std::string(ReviveTexts::kExtraProductCurrency), CurrencyType::premiumCoin,
                                                   std::string(ReviveTexts::kExtraPremiumButtonAvailable), true,
                                                   std::string(ReviveTexts::kExtraCoinsPremiumRequired), required});
        // The player gets the full time back after this popup. The other branch leaves the flag
        // alone, so there the countdown resumes unless a stock change has raised it.
        m_resetCounter = true;
        return;
    }
    manager->ShowPopup(UI::ConstGUI::noCoins, UI::ExtraPairs{index, UI::ConstGUI::NoCoins::noAvailableGems});
    UI::GUISubGUIBase::PutExtra(manager->currentGUI(),
                                UI::ExtraPairs{std::string(ReviveTexts::kExtraForceRewardOff), true,
                                               std::string(ReviveTexts::kExtraProductPrice),
                                               static_cast<float>(m_quantityCoinRevive),
                                               std::string(ReviveTexts::kExtraProductCurrency), CurrencyType::premiumCoin,
                                               std::string(ReviveTexts::kExtraInGamePopUp), true});
}

// ---- Rewarded video -------------------------------------------------------------------------

void AGUIRevive::ContinueVideoButtonOnClick() {
    if (!inputActive()) return;
    PlayButtonSound();
    // Turning input off makes the check at the top refuse a second tap while the ad is being
    // shown.
    SetInputActive(false);
    StopAllCoroutines();
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) return;
    // The ad can finish after the page has been destroyed. The callback therefore holds a Ref and
    // does nothing when it no longer leads to a page.
    const engine::Ref<AGUIRevive> self(this);
    ads->ShowRewardedAd([self](const bool result) {
        if (AGUIRevive* const page = self.Get()) page->CallBackReward(result);
    });
}

// Handles the end of the ad. A cancelled one explains itself in a popup and keeps the page; a
// completed one announces the reward first and leaves the page replacement to a routine.
void AGUIRevive::CallBackReward(const bool result) {
    if (!result) {
        ShowCancelledVideo();
        return;
    }
    Messenger::Broadcast<std::string, UI::GUIBase*>(TovoEvent::AdsEvents::RewardedAd,
                                                    std::string(ReviveTexts::kRewardReceived), this);
    StartCoroutine(ReviveByVideoNextFrame());
    LogAnalytics(ReviveTexts::kReviveByAd);
}

engine::Routine AGUIRevive::ReviveByVideoNextFrame() {
    // The zero wait moves the page replacement out of the ad callback, so the reward broadcast and
    // the analytics call are not run on a page already being replaced.
    co_await engine::WaitForSeconds(0.0);
    if (UI::GUIManager* const manager = Manager()) {
        manager->ReplaceUI(UI::ConstGUI::counterDown, BroadcastRevive(ReviveType::RewardedAd));
    }
}

void AGUIRevive::ShowCancelledVideo() {
    if (UI::GUIManager* const manager = Manager()) {
        manager->ShowPopup(UI::ConstGUI::popupGeneric,
                           UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), UI::ConstGUI::PopupGeneric::acceptWithTitle});
        const engine::Ref<AGUIRevive> self(this);
        // Accepting the popup only raises the flag, so the full countdown starts with the next
        // Focus. The Ref covers a page that is gone by then.
        const UI::Action acknowledged = [self] {
            if (AGUIRevive* const page = self.Get()) page->SetResetCounter();
        };
        UI::GUISubGUIBase::PutExtra(
            manager->currentGUI(),
            UI::ExtraPairs{std::string(ReviveTexts::kExtraTitle),
                           Language::LanguageSettings::GetString(ReviveTexts::kCancelWatchAdsTitle),
                           std::string(ReviveTexts::kExtraDescription),
                           Language::LanguageSettings::GetString(ReviveTexts::kCancelWatchAdsDescription),
                           std::string(ReviveTexts::kExtraCallback), acknowledged});
    }
    // After a cancelled video the button no longer depends on the revive condition. It needs an
    // available ad and a remote value of exactly 1.
    ShowVideoButton(RewardedAdAvailable() && Remote::GetIntProperty(ReviveTexts::kRewardedContinueAvailable) == 1);
}

void AGUIRevive::ShowVideoButton(const bool visible) const {
    if (engine::GameObject* const button = m_videoButton.Get()) button->SetActive(visible);
}
