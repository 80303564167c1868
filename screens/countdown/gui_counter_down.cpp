/*
 * Counts down on the real-time clock while the game's time scale is lowered, then hands over to
 * the in-run screen. Start reads the extras, subscribes to the loss and mission events and
 * launches Count, which changes the number and calls ShowGUI at the end. A loss, a completed
 * mission or an application pause can each switch to another screen before that. The time scale is
 * global state: Count lowers it, OnDestroy puts it back to 1, and a pause sets it to 0 and flags
 * that it must stay so.
 */
#include "screens/countdown/gui_counter_down.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/rate_texts.h"
#include "gui/screens/screens_texts.h"
#include "run/rules/highscore_checker.h"
#include "services/ads/kx_ads.h"

namespace {

// The time scale of a count asked to run at 0 or less.
constexpr float kFrozenScale = 0.00015f;
constexpr std::string_view kExtraTime = "time";
constexpr std::string_view kExtraTimeScale = "timeScale";

bool MissionMode() { return Configuration::currentGameMode() == GameMode::Mission; }

}  // namespace

// The pause flag and the two subscriptions belong to the running screen and are left out of the
// description.
void GUICounterDown::Describe(engine::TypeBuilder<GUICounterDown>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_number", &GUICounterDown::m_number)
        .Field("m_time", &GUICounterDown::m_time)
        .Field("m_timeScale", &GUICounterDown::m_timeScale)
        .Field("m_counterImage", &GUICounterDown::m_counterImage)
        .Field("m_counterSprite", &GUICounterDown::m_counterSprite)
        .Field("m_animation", &GUICounterDown::m_animation)
        .Field("m_nameAnimationShowNumber", &GUICounterDown::m_nameAnimationShowNumber)
        .Field("m_missionCompletedAudio", &GUICounterDown::m_missionCompletedAudio)
        .Field("m_delayShowGameOver", &GUICounterDown::m_delayShowGameOver);
}

void GUICounterDown::Start() {
    GUIBase::Start();
    // Both extras are read before the coroutine starts, because Count works out its scale, step
    // and end from these fields once and does not look at them again.
    m_time = GetFloatExtra(std::string(kExtraTime), m_time);
    m_timeScale = GetFloatExtra(std::string(kExtraTimeScale), m_timeScale);
    m_lose.Add();
    m_completed.Add();
    StartCoroutine(Count());
}

// Whichever way the screen goes, normal speed returns here. The exception is an application pause,
// where a reset to 1 would set the game moving behind the pause screen.
void GUICounterDown::OnDestroy() {
    m_lose.Remove();
    m_completed.Remove();
    if (!m_isPauseApplication) engine::Time::SetTimeScale(1.0f);
}

engine::Routine GUICounterDown::Count() {
    // The scale never becomes exactly 0 here, which also keeps the division by the time scale
    // below valid.
    engine::Time::SetTimeScale(m_timeScale > 0.0f ? m_timeScale : kFrozenScale);
    const double start = engine::Time::realtimeSinceStartup();
    const double end = start + m_time;
    // With 3 numbers over 3 seconds a step is 1 second: 3 shows at once, 2 after 1 second, 1 after
    // 2 seconds, and the count ends after 3. A number of 0 or less makes the whole time one step
    // instead of dividing by zero.
    const double step = m_number > 0 ? m_time / static_cast<double>(m_number) : m_time;
    engine::Animation* const animation = m_animation.Get();
    if (engine::AnimationState* const state = animation ? animation->GetState(m_nameAnimationShowNumber) : nullptr) {
        // The clip is sped up to offset the slowed game, so that it fills one real-time step. A
        // clip of 0.5 seconds at scale 0.25 with a step of 1 second gets speed 0.5 / (0.25 * 1) =
        // 2.
        state->speed = static_cast<float>(state->length() / (engine::Time::timeScale() * step));
    }
    ShowNumber();
    int shown = 1;
    while (true) {
        const double now = engine::Time::realtimeSinceStartup();
        // `shown` includes the number already on screen, so the next one is due at start + shown *
        // step. The count stops at 1, and after a long frame it catches up by one number per
        // frame.
        if (m_number > 1 && now > start + shown * step) {
            --m_number;
            ++shown;
            ShowNumber();
        }
        // The coroutine ends right after the request, otherwise every later frame would ask for
        // the in-run screen again.
        if (now > end) {
            ShowGUI();
            co_return;
        }
        co_await engine::WaitForEndOfFrame();
    }
}

void GUICounterDown::ShowNumber() {
    // Sprites are ordered from 1 upwards, so number 3 uses entry 2. A number without a sprite
    // leaves the picture as it was, but the clip still plays.
    const int index = m_number - 1;
    engine::ui::Image* const image = m_counterImage.Get();
    if (image && index >= 0 && index < static_cast<int>(m_counterSprite.size())) image->sprite = m_counterSprite[index];
    if (engine::Animation* const animation = m_animation.Get()) {
        // Stopping first makes the clip start over for the new number even if the previous showing
        // has not finished.
        animation->Stop();
        animation->Play(m_nameAnimationShowNumber);
    }
}

void GUICounterDown::ShowGUI() {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    const int ingame = MissionMode() ? UI::ConstGUI::ingameMissions : UI::ConstGUI::ingameEndless;
    // An in-run screen the manager already contains is returned to; only when there is none does a
    // new one take this screen's place.
    if (manager->Contains(ingame)) {
        manager->BackUI(nullptr, false);
    } else {
        manager->ReplaceUI(ingame);
    }
}

// Either the premium coin test or an available rewarded ad leads to the revive screen. That path
// returns before GameOver is broadcast, since the run may still go on.
void GUICounterDown::OnGameLose() {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const float premium = inventory ? inventory->GetCurrencyStock(CurrencyType::premiumCoin) : 0.0f;
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    const bool video = ads && ads->IsRewardedAdAvailableToShow();
    if (premium > static_cast<float>(Configuration::numberCoinsToRevive()) || video) {
        const int page = MissionMode() ? UI::ConstGUI::Revive::Missions : UI::ConstGUI::Revive::Endless;
        if (manager) manager->ReplaceUI(UI::ConstGUI::revive, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
        return;
    }
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameOver);
    const auto* const checker = gameObject().world().FindObjectOfType<ZK::Endless::HighscoreChecker>();
    int screen = MissionMode() ? UI::ConstGUI::gameoverMissions : UI::ConstGUI::gameoverEndless;
    // A new high score takes precedence over the game over screen of either mode.
    if (checker && checker->highscoreMadeInCurrentRun()) screen = UI::ConstGUI::highScore;
    if (manager) manager->ReplaceUI(screen);
}

void GUICounterDown::OnLevelCompleted(Level* /*level*/) {
    // The count must stop here, or it could reach its end during the delay below and bring the
    // in-run screen back in place of the results.
    StopAllCoroutines();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayOneShot(m_missionCompletedAudio.Get());
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        // The delay is twice the field, 1.0 with the default of 0.5.
        manager->ReplaceUI(UI::ConstGUI::gameoverMissions, false, 2.0f * m_delayShowGameOver, nullptr,
                           [] { ZK::UI::GUIRate::CheckShowRate(RateTexts::kGameOverInterface); }, nullptr);
    }
}

void GUICounterDown::OnApplicationPause(const bool paused) {
    if (!paused) return;
    // The flag tells OnDestroy to leave the time scale at 0 when the pause screen replaces this
    // one.
    m_isPauseApplication = true;
    engine::Time::SetTimeScale(0.0f);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GamePaused);
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    const GameMode mode = Configuration::currentGameMode();
    if (mode == GameMode::Mission) {
        manager->ChangeUI(UI::ConstGUI::pauseMissions);
    } else if (mode == GameMode::Endless) {
        manager->ChangeUI(UI::ConstGUI::pauseEndless);
    }
}
