/*
 * Runs the mission screen around the star bar, the objective panel and a reminder clock kept in
 * the world's services. A per-frame routine adds to the clock and shows the panel when it passes
 * the level's limit; progress puts it back to zero. Showing the panel also schedules its hiding,
 * whose animation ends by switching the panel off. Start subscribes to the level, tutorial, game
 * state and bonus events, and OnDestroy drops the same set. Completion replaces the screen with
 * the results, while a loss opens the revive screen.
 */
#include "screens/ingame/gui_in_game_missions.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/extension_methods.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/rate_texts.h"
#include "gui/widgets/animation_extensions.h"
#include "gui/widgets/progress/slider_controller.h"
#include "run/rules/game_rules.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/ingame/ingame_texts.h"
#include "screens/ingame/objective_reminder_clock.h"

namespace {

// Phases are compared by number, so a last completed phase at or above MovementTutorial counts as
// finished.
bool BasicTutorialFinished() {
    return Configuration::lastCompletedBasicTutorialPhase() >= static_cast<int>(TutorialPhase::MovementTutorial);
}

}  // namespace

void GUIInGameMissions::Describe(engine::TypeBuilder<GUIInGameMissions>& type) {
    type.Base<GUIInGameOffline>()
        .Field("m_slidercontroller", &GUIInGameMissions::m_slidercontroller)
        .Field("m_delayShowGameOver", &GUIInGameMissions::m_delayShowGameOver)
        .Field("m_missionCompletedAudio", &GUIInGameMissions::m_missionCompletedAudio)
        .Field("m_objectiveDescriptionAnimation", &GUIInGameMissions::m_objectiveDescriptionAnimation)
        .Field("m_timeToShowObjective", &GUIInGameMissions::m_timeToShowObjective);
}

// The clock belongs to the world and not to this screen, so it is looked up on each use instead of
// being stored.
ObjectiveReminderClock& GUIInGameMissions::reminder() const {
    return gameObject().world().services().Get<ObjectiveReminderClock>();
}

void GUIInGameMissions::Awake() {
    GUIInGameOffline::Awake();
    reminder().seconds = IngameTexts::kReminderStopped;
}

void GUIInGameMissions::Start() {
    GUIInGameOffline::Start();
    const ZK::MissionGameRules* const rules = ZK::MissionGameRules::current();
    const Level* const level = rules ? rules->currentLevel() : nullptr;
    if (level) {
        SliderController* const bar = m_slidercontroller.Get();
        // A level with no progress yet leaves the bar untouched.
        if (bar && level->progress() > 0.0f) bar->SetValueAnimated(level->progress());
        // The level's own limit replaces the value the field had until now.
        m_timeToShowObjective = level->timeToShowObjective();
    }
    if (BasicTutorialFinished()) {
        reminder().seconds = 0.0f;
        const GameRules* const game = GameRules::current();
        const ZorvikCharacter* const runner = game ? game->character() : nullptr;
        // The panel opens at start only near the beginning of a run; a screen started further
        // along, or with no runner, leaves it to the reminder.
        if (runner && runner->currentDistance() < IngameTexts::kObjectiveStartDistance) ShowMissionObjective();
    }
    Subscribe(true);
    const ZK::OfflineGameRules* const offline = ZK::OfflineGameRules::current();
    // Listening began only just now, so a bonus already running is checked directly; its enter
    // event may have gone out earlier.
    if (offline && offline->bonusRules()) HideStarBar();
}

void GUIInGameMissions::OnDestroy() {
    GUIInGameOffline::OnDestroy();
    Subscribe(false);
}

// One list serves both adding and removing, so a handler added here is also removed in OnDestroy.
void GUIInGameMissions::Subscribe(const bool add) {
    using Missions = TovoEvent::MissionModeEvents;
    using State = TovoEvent::GameStateEvents;
    using Bonus = TovoEvent::BonusEvents;
    Messenger::SetListening(add, Missions::MissionProgressUpdated,
                            Callback<Level*>::Bind<&GUIInGameMissions::OnMissionProgressUpdated>(this));
    Messenger::SetListening(add, Missions::MissionCompleted,
                            Callback<Level*>::Bind<&GUIInGameMissions::OnMissionCompleted>(this));
    Messenger::SetListening(add, TovoEvent::TutorialEvents::BasicPhaseCompleted,
                            Callback<TutorialPhase>::Bind<&GUIInGameMissions::OnBasicPhaseCompleted>(this));
    Messenger::SetListening(add, State::GameAborted, Callback<>::Bind<&GUIInGameMissions::StopReminder>(this));
    Messenger::SetListening(add, State::GameOver, Callback<>::Bind<&GUIInGameMissions::StopReminder>(this));
    Messenger::SetListening(add, Bonus::PrepareEnter, Callback<>::Bind<&GUIInGameMissions::HideStarBar>(this));
    Messenger::SetListening(add, Bonus::PrepareExit, Callback<>::Bind<&GUIInGameMissions::ShowStarBar>(this));
}

void GUIInGameMissions::Focus() {
    GUIInGameOffline::Focus();
    StartReminder();
}

// Losing focus in the middle of the hide animation switches the panel off at once; a panel that is
// not being hidden is left as it is.
void GUIInGameMissions::LostFocus() {
    if (!m_playingObjetiveHideAnimation) return;
    if (engine::GameObject* const panel = objectivePanel()) panel->SetActive(false);
}

// Called on focus and after the movement tutorial, with the same coroutine handle both times.
// Until the tutorial is finished it does nothing.
void GUIInGameMissions::StartReminder() {
    if (!BasicTutorialFinished()) return;
    ExtensionMethods::StartCoroutineSafe(*this, m_reminder, Reminder());
}

engine::Routine GUIInGameMissions::Reminder() {
    while (true) {
        // The routine never returns by itself; once the level is complete it only idles from frame
        // to frame.
        if (!m_levelComplete) {
            ObjectiveReminderClock& clock = reminder();
            clock.seconds += engine::Time::deltaTime();
            // With the default limit of 75, a clock at 74.99 and a frame of 0.02 give 75.01, so
            // the panel shows and counting restarts at zero.
            if (clock.seconds > m_timeToShowObjective) {
                clock.seconds = 0.0f;
                ShowMissionObjective();
            }
        }
        co_await engine::WaitForNextFrame();
    }
}

void GUIInGameMissions::StopReminder() { reminder().seconds = IngameTexts::kReminderStopped; }

void GUIInGameMissions::ShowMissionObjective() {
    engine::Animation* const animation = m_objectiveDescriptionAnimation.Get();
    if (!animation) return;
    // An earlier hide leaves the panel inactive, so it is switched on before its clip is played.
    animation->gameObject().SetActive(true);
    animation->Play(IngameTexts::kObjectiveInClip);
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind<&GUIInGameMissions::HideMissionObjective>(this),
                                  IngameTexts::kObjectiveShownSeconds);
}

void GUIInGameMissions::HideMissionObjective() {
    const engine::Ref<engine::Animation> animation = m_objectiveDescriptionAnimation.Get();
    if (!animation) return;
    // Raised before the clip starts so that LostFocus can tell a hide is under way;
    // EndObjectiveHide lowers it.
    m_playingObjetiveHideAnimation = true;
    // The screen may be gone when the clip ends, so the completion callback checks a Ref first.
    const engine::Ref<GUIInGameMissions> self(this);
    StartCoroutine(AnimationExtensions::Play(animation, std::string(IngameTexts::kObjectiveOutClip), true, [self] {
        if (GUIInGameMissions* const screen = self.Get()) screen->EndObjectiveHide();
    }));
}

void GUIInGameMissions::EndObjectiveHide() {
    if (engine::GameObject* const panel = objectivePanel()) panel->SetActive(false);
    m_playingObjetiveHideAnimation = false;
}

engine::GameObject* GUIInGameMissions::objectivePanel() const {
    engine::Animation* const animation = m_objectiveDescriptionAnimation.Get();
    return animation ? &animation->gameObject() : nullptr;
}

void GUIInGameMissions::OnMissionProgressUpdated(Level* const level) {
    if (!level) return;
    if (SliderController* const bar = m_slidercontroller.Get()) bar->SetValueAnimated(level->progress());
    reminder().seconds = 0.0f;
}

void GUIInGameMissions::OnMissionCompleted(Level* /*level*/) {
    m_levelComplete = true;
    StopReminder();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayOneShot(m_missionCompletedAudio.Get());
    engine::Log::Info(IngameTexts::kLevelCompletedLog);
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        // The results come up after the configured delay. The rating lambda captures nothing, so
        // it does not depend on this screen, which is being replaced.
        manager->ReplaceUI(UI::ConstGUI::gameoverMissions, false, m_delayShowGameOver, nullptr,
                           [] { ZK::UI::GUIRate::CheckShowRate(RateTexts::kGameOverInterface); }, nullptr);
    }
}

void GUIInGameMissions::OnBasicPhaseCompleted(const TutorialPhase phase) {
    if (phase != TutorialPhase::MovementTutorial) return;
    ShowMissionObjective();
    // StartReminder reads the stored phase again, so the phase must already be recorded when this
    // event is sent; otherwise no reminder starts here.
    StartReminder();
}

void GUIInGameMissions::HideStarBar() {
    if (SliderController* const bar = m_slidercontroller.Get()) bar->gameObject().SetActive(false);
}

void GUIInGameMissions::ShowStarBar() {
    if (SliderController* const bar = m_slidercontroller.Get()) bar->gameObject().SetActive(true);
}

void GUIInGameMissions::InitTutotial() {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->InsertIntoUI(UI::ConstGUI::basicTutorialIngame);
}

void GUIInGameMissions::PauseButtonOnClick() {
    GUIInGameOffline::PauseButtonOnClick();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->PushUI(UI::ConstGUI::pauseMissions);
}

// OpenRevive marks the loss itself, so the base handler is not called.
void GUIInGameMissions::OnGameLose() { OpenRevive(m_delayShowGameOver, UI::ConstGUI::Revive::Missions); }
