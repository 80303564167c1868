/*
 * Runs the results screen of an endless run. Start reads the coins from GameRules and the record
 * flag from the HighscoreChecker, while OpenGUI puts forward the daily gift, the push prompt or
 * the rate check. Start or Focus makes the character; LostFocus, CloseGUI and OnDestroy remove it.
 * A rewarded video leads from DoubleCoinsButtonOnClick to CallBackReward, which pays the run's
 * coins once more and starts the label's count. Home and restart turn input off first and open the
 * loading screen from the callback they give to AfterRunAd.
 */
#include "screens/results/gui_game_over_endless.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/armature/character_armature.h"
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/rate_texts.h"
#include "gui/screens/screens_texts.h"
#include "platform/remote_config/remote_config_reads.h"
#include "run/rules/game_rules.h"
#include "run/rules/highscore_checker.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "screens/daily_gift/gui_daily_gift.h"
#include "screens/loading/loading_texts.h"
#include "screens/results/results_share.h"
#include "screens/results/results_texts.h"
#include "services/ads/kx_ads.h"
#include "services/push/push_manager.h"
#include "services/social/tovo_facebook_manager.h"
#include "store_screens/store_button_actions.h"

namespace {

using SocialNetwork = ZK::Facebook::TovoFacebookManager;

}  // namespace

// The quoted names are the registry's names for the members, separate from the C++ identifiers.
// Changing a string changes the name that scenes and templates have to use, even if the code still
// compiles.
void GUIGameOverEndless::Describe(engine::TypeBuilder<GUIGameOverEndless>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_pivotCharacter", &GUIGameOverEndless::m_pivotCharacter)
        .Field("m_textQuantityCoins", &GUIGameOverEndless::m_textQuantityCoins)
        .Field("m_animationContentDoubleCoins", &GUIGameOverEndless::m_animationContentDoubleCoins)
        .Field("nameAnimationDisable", &GUIGameOverEndless::nameAnimationDisable)
        .Field("nameAnimationDisableInstant", &GUIGameOverEndless::nameAnimationDisableInstant)
        .Field("m_timeSumDoubleCoins", &GUIGameOverEndless::m_timeSumDoubleCoins)
        .Field("m_shareButton", &GUIGameOverEndless::m_shareButton)
        .Method("HomeButtonOnClick", &GUIGameOverEndless::HomeButtonOnClick)
        .Method("RestartButtonOnClick", &GUIGameOverEndless::RestartButtonOnClick)
        .Method("DoubleCoinsButtonOnClick", &GUIGameOverEndless::DoubleCoinsButtonOnClick)
        .Method("ShareButtonOnClick", &GUIGameOverEndless::ShareButtonOnClick)
        .Method("ShareScreenshotOnClick", &GUIGameOverEndless::ShareScreenshotOnClick);
}

// The subscription calls OnShare through a pointer to this screen, so OnDestroy has to take it out
// again before the object is gone.
void GUIGameOverEndless::Awake() { m_share.Add(); }

void GUIGameOverEndless::OnDestroy() {
    m_share.Remove();
    m_character.Destroy();
}

// The record flag has to be set before CreateCharacter, which chooses the pose from it. Without a
// checker in the world the run counts as no record.
void GUIGameOverEndless::Start() {
    GUIBase::Start();
    if (!DoubleCoinsAvailable()) HideDoubleCoins(nameAnimationDisableInstant);
    const auto* const checker = gameObject().world().FindObjectOfType<ZK::Endless::HighscoreChecker>();
    m_isHighScore = checker && checker->highscoreMadeInCurrentRun();
    if (engine::ui::Text* const label = m_textQuantityCoins.Get()) label->text = std::to_string(RunCoins());
    CreateCharacter();
}

// Without current rules the run counts as 0 coins, which also rules out the doubling offer. The
// cast drops any fraction.
int GUIGameOverEndless::RunCoins() const {
    const GameRules* const rules = GameRules::current();
    return rules ? static_cast<int>(rules->coinValue()) : 0;
}

// The checks stop at the first one that fails, so the remote value is read only when an ad is
// available and the coins are not 0. A remote value of 0 turns the offer off.
bool GUIGameOverEndless::DoubleCoinsAvailable() const {
    return ScreenCalls::RewardedAdAvailable() && RunCoins() != 0 &&
           platform::RemoteConfigReads::GetIntProperty(ResultsTexts::kMultiplierAvailable) != 0;
}

void GUIGameOverEndless::HideDoubleCoins(const std::string& clip) const {
    if (engine::Animation* const offer = m_animationContentDoubleCoins.Get()) offer->Play(clip);
}

// Both Start and Focus come here, so the guard keeps a second character from being made while one
// stands. After Destroy the reference is null and the next Focus makes a fresh one. A record run
// gets no special pose here, other runs the sad one.
void GUIGameOverEndless::CreateCharacter() {
    if (m_character.character()) return;
    m_character.Create(*this, m_pivotCharacter.Get(), ScreenCalls::SelectedCharacter(),
                       m_isHighScore ? ResultsCharacter::Pose::None : ResultsCharacter::Pose::Sad);
}

void GUIGameOverEndless::OpenGUI() {
    GUIBase::OpenGUI();
    ScreenCalls::ExitIngame();
    UI::GUIManager* const manager = UI::GUIManager::instance();
    // The returns keep these prompts from piling up: a daily gift ends the method before the push
    // check, and a push prompt ends it before the rate check. Without a manager the gift is passed
    // over and the push check still runs.
    if (manager && ZK::UI::GUIDailyGift::isDailyGiftAvailable()) {
        manager->ShowPopup(UI::ConstGUI::dailyGift);
        return;
    }
    if (PushManager* const push = PushManager::Instance(); push && push->IsTimeToPush()) {
        push->ShowPush();
        return;
    }
    ZK::UI::GUIRate::CheckShowRate(RateTexts::kGameOverInterface);
}

void GUIGameOverEndless::CloseGUI() {
    GUIBase::CloseGUI();
    m_character.Destroy();
}

void GUIGameOverEndless::Focus() {
    GUIBase::Focus();
    CreateCharacter();
    // Picks up a share that had to wait for a first login. The flag is cleared before sharing so
    // that later focus changes do not share again; while the player is still not logged in it
    // stays set, and the next Focus tries once more.
    const SocialNetwork* const social = m_isFirstFacebookLogin ? SocialNetwork::Instance() : nullptr;
    if (social && social->isPlayerLogged()) {
        m_isFirstFacebookLogin = false;
        ShareButtonOnClick();
    }
}

void GUIGameOverEndless::LostFocus() {
    GUIBase::LostFocus();
    m_character.Destroy();
}

// ---- Double coins ---------------------------------------------------------------------------

void GUIGameOverEndless::DoubleCoinsButtonOnClick() {
    if (!inputActive()) return;
    SetInputActive(false);
    ScreenCalls::PlayButtonSound();
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) return;
    // The ad's result can arrive after this screen is gone, so the callback holds a Ref and looks
    // the screen up again instead of capturing this.
    const engine::Ref<GUIGameOverEndless> self(this);
    ads->ShowRewardedAd([self](const bool result) {
        if (GUIGameOverEndless* const screen = self.Get()) screen->CallBackReward(result);
    });
}

void GUIGameOverEndless::CallBackReward(const bool result) {
    // Read once, so that the label and the payment use the same amount. With 120 coins the payment
    // is 120 and the label counts from 120 to 240.
    const int coins = RunCoins();
    if (!result) {
        if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
            manager->ShowPopup(UI::ConstGUI::popupGeneric, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey),
                                                                          UI::ConstGUI::PopupGeneric::acceptWithTitle});
            // The texts go to whichever screen is current after ShowPopup, so the popup has to be
            // asked for before its extras are put.
            UI::GUISubGUIBase::PutExtra(
                manager->currentGUI(),
                UI::ExtraPairs{std::string(ResultsTexts::kExtraTitle),
                               Language::LanguageSettings::GetString(ResultsTexts::kCancelWatchAdsTitle),
                               std::string(ResultsTexts::kExtraDescription),
                               Language::LanguageSettings::GetString(ResultsTexts::kCancelWatchAdsDescription)});
        }
        // After an unrewarded video the offer stays up if it still holds, so the conditions are
        // checked again here.
        if (!DoubleCoinsAvailable()) HideDoubleCoins(nameAnimationDisableInstant);
        return;
    }
    StartCoroutine(SumDoubleCoins(coins));
    Messenger::Broadcast<std::string, UI::GUIBase*>(TovoEvent::AdsEvents::RewardedAd,
                                                    std::string(ResultsTexts::kRewardReceived), this);
    const ZorvikCharacter* const runner = m_character.character();
    if (ZK::CharacterArmature* const rig = runner ? runner->armature() : nullptr) rig->PlayDoubleRewardAnimation();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayDoubleReward();
    StoreButtonActions::PayRewardedVideo(CurrencyType::virtualCoin, static_cast<float>(coins));
    HideDoubleCoins(nameAnimationDisable);
    SetInputActive(true);
}

// Counts the label from coins to twice coins, one step a frame; the payment is made by
// CallBackReward and does not depend on it. Small runs take half the time: the default 1 second
// becomes 0.5. With 40 coins, a quarter of the duration gives 40 + 40 * 0.25 = 50.
engine::Routine GUIGameOverEndless::SumDoubleCoins(const int coins) {
    const float duration = coins < ResultsTexts::kQuickDoublingBelow ? m_timeSumDoubleCoins / 2.0f : m_timeSumDoubleCoins;
    const float from = static_cast<float>(coins);
    float elapsed = 0.0f;
    float fraction = 0.0f;
    while (fraction < 1.0f) {
        elapsed += engine::Time::deltaTime();
        // The cap at 1 makes the last step land exactly on the double, even after a long frame. A
        // duration of 0 or less goes straight to the end and avoids the division.
        fraction = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        if (engine::ui::Text* const label = m_textQuantityCoins.Get()) {
            label->text = Language::LanguageUtils::ConvertNumberToCurrency(
                from + from * fraction, Language::LanguageSettings::currentLanguage(), "N0");
        }
        co_await engine::WaitForNextFrame();
    }
}

// ---- Ways out -------------------------------------------------------------------------------

void GUIGameOverEndless::HomeButtonOnClick() {
    if (!inputActive()) return;
    SetInputActive(false);
    ScreenCalls::PlayButtonSound();
    ScreenCalls::AfterRunAd(false, [] {
        ScreenCalls::OpenLoading(UI::ConstGUI::mainMenu, std::string(LoadingTexts::kDefaultScene), true, {});
    });
}

void GUIGameOverEndless::RestartButtonOnClick() {
    if (!inputActive()) return;
    SetInputActive(false);
    ScreenCalls::PlayButtonSound();
    ScreenCalls::AfterRunAd(false, [] {
        // The mode has to be set before the scene name is asked for, as the name is looked up from
        // the current mode.
        Configuration::SetCurrentGameMode(GameMode::Endless);
        ScreenCalls::OpenLoading(UI::ConstGUI::ingameEndless, ScreenCalls::GameSceneName(Configuration::currentGameMode()),
                                 false, {UI::ConstGUI::gameoverEndless});
    });
    // Runs as soon as AfterRunAd returns, outside the callback; it is the counterpart of the
    // ExitIngame call in OpenGUI.
    ScreenCalls::EnterIngame();
}

// ---- Sharing --------------------------------------------------------------------------------

void GUIGameOverEndless::ShareButtonOnClick() {
    SocialNetwork* const social = SocialNetwork::Instance();
    if (!social) return;
    if (social->isPlayerLogged()) {
        ResultsShare::ShowShareFeed();
        return;
    }
    // Decides who shares after the login. If LoginOnce is false the flag becomes true, the
    // callback below stays quiet and Focus does the sharing. If it is true the flag is false and
    // the callback shares by itself, so one login does not share twice.
    m_isFirstFacebookLogin = !SocialNetwork::LoginOnce();
    const engine::Ref<GUIGameOverEndless> self(this);
    social->Login([self](const bool success) {
        GUIGameOverEndless* const screen = self.Get();
        if (screen && success && !screen->m_isFirstFacebookLogin) screen->ShareButtonOnClick();
    });
}

void GUIGameOverEndless::ShareScreenshotOnClick() { ResultsShare::ShareScreenshot(); }

// A share that did not go through leaves the button in place, so the player can try again.
void GUIGameOverEndless::OnShare(const bool shared) {
    if (!shared) return;
    if (engine::GameObject* const button = m_shareButton.Get()) button->SetActive(false);
}

void GUIGameOverEndless::ShowGUIShareFacebookSuccess() const { ResultsShare::ShowSharedResult(true); }
void GUIGameOverEndless::ShowGUIShareFacebookFailed() const { ResultsShare::ShowSharedResult(false); }
