// The skate-park tutorial's steps, the time scale they move, and the two ways out of the park.
#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/rules/i_pause_button.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/read_controls.h"
#include "services/analytics/analytics_event_sender.h"
#include "track/bonus/bonus_texts.h"
#include "track/bonus/skate_park_bonus_rules.h"

namespace {

using Flag = ReadControls::InputFlag;

// The move each step teaches and whether it is a lane change (a shorter freeze).
struct StepMove {
    Flag allowed;
    bool laneChange;
};
// Indexed by the phase's numeric value, so the rows must keep the enum's order; the 11 rows cover
// values 0 to 10.
constexpr std::array<StepMove, 11> kStepMoves{{
    {Flag::Up, false},    // JumpStep1
    {Flag::Down, false},  // CrouchStep2
    {Flag::Up, false},    // JumpStep3
    {Flag::Down, false},  // CrouchStep4
    {Flag::Up, false},    // JumpStep5
    {Flag::Right, true},  // MoveRightStep6
    {Flag::Up, false},    // JumpStep7
    {Flag::Left, true},   // MoveLeftStep8
    {Flag::Up, false},    // JumpStep9
    {Flag::Up, false},    // JumpStep10
    {Flag::Right, true},  // MoveRightStep11
}};

}  // namespace

// Read from Configuration on each call, so the answer changes as soon as OnTutorialPhaseStart
// stores Completed, even within the same park.
bool SkateParkBonusRules::TutorialFinished() {
    return Configuration::lastCompletedSkateParkTutorialPhase() >= static_cast<int>(SkateParkTutorialPhase::Completed);
}

// The saved step is the one that starts, so a park left mid-tutorial starts it again.
void SkateParkBonusRules::OnTutorialPhaseStart(const SkateParkTutorialPhase phase) {
    if (TutorialFinished() || phase == m_TutorialPhase) return;
    Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(phase));
    m_TutorialPhase = phase;
    if (phase == SkateParkTutorialPhase::Completed) {
        ReadControls::SetInputCheck(ReadControls::kAllGestures);
        SetPauseButtonVisible(true);
        Messenger::Broadcast<SkateParkTutorialPhase>(TovoEvent::TutorialEvents::SkateParkPhaseCompleted, phase);
        return;
    }
    const int step = static_cast<int>(phase);
    // A phase outside the table is saved and made current but freezes nothing.
    if (step < 0 || step >= static_cast<int>(kStepMoves.size())) return;
    const StepMove move = kStepMoves[static_cast<std::size_t>(step)];
    // Real seconds for the slowdown to 0: 0.2 for a lane change such as MoveRightStep6, 0.4 for a
    // jump or crouch.
    const float freeze = move.laneChange ? m_TimeChangeScaleShoot : m_TimeChangeScaleMid;
    // The third step allows its jump while time is still slowing down.
    if (phase == SkateParkTutorialPhase::JumpStep3) {
        ReadControls::SetInputCheck(move.allowed);
        StartCoroutine(StopTimeScale(0.0f, freeze, std::nullopt));
        return;
    }
    const Flag allowed = move.allowed;
    // The swipe is let through only once time stands still; until then the earlier input check
    // holds. The lambda copies the flag because it runs frames later, when move no longer exists.
    StartCoroutine(StopTimeScale(0.0f, freeze, Callback<>::Bind(this, [allowed] { ReadControls::SetInputCheck(allowed); })));
}

// After every move while the tutorial is pending, whichever step is current.
void SkateParkBonusRules::TutorialStepEnd() {
    if (TutorialFinished()) return;
    Messenger::Broadcast<SkateParkTutorialPhase>(TovoEvent::TutorialEvents::SkateParkPhaseCompleted, m_TutorialPhase);
    // Swipes close again until the next tutorial point, while time returns to normal over 0.4 s.
    ReadControls::SetInputCheck(Flag::None);
    StartCoroutine(StopTimeScale(1.0f, m_TimeChangeScaleMid, std::nullopt));
}

engine::Routine SkateParkBonusRules::StopTimeScale(const float value, const float time, std::optional<Callback<>> callback) {
    engine::TimeState& clock = gameObject().world().time();
    const double start = clock.timeScale;
    double elapsed = 0.0;
    for (;;) {
        co_await engine::WaitForNextFrame();
        elapsed += clock.unscaledDeltaTime;
        // A zero or negative time counts as already over, so the scale reaches value on the first
        // frame without a division by zero.
        const double progress = time > 0.0f ? elapsed / time : std::numeric_limits<double>::infinity();
        // From 1 to 0 over 0.4 s, 0.1 s elapsed gives 1 - 0.25 = 0.75; the clamp keeps a long
        // frame from overshooting the value.
        clock.timeScale = start + (value - start) * std::clamp(progress, 0.0, 1.0);
        if (progress > 1.0) break;
    }
    // Runs after the final scale is written, so the callback finds the time scale at value.
    if (callback) (*callback)();
}

void SkateParkBonusRules::OnCharacterChestAcquired(std::optional<Callback<>> callback) {
    // Pays first, so the prize is handed over before EndSection closes the park.
    if (callback) (*callback)();
    ReportAnalytics(BonusTexts::kBonusWin);
    EndSection();
}

void SkateParkBonusRules::EndSection() const {
    // Both OnLose and the prize box end up here; under rules that are not OfflineGameRules the
    // park is not closed, only a warning is logged.
    auto* rules = dynamic_cast<ZK::OfflineGameRules*>(m_GameRules.Get());
    if (!rules) {
        engine::Log::Warning(BonusTexts::kNoOfflineRules);
        return;
    }
    rules->DisableBonus(std::nullopt);
}

void SkateParkBonusRules::SetPauseButtonVisible(const bool visible) const {
    IPauseButton* pause = gameObject().world().services().Find<IPauseButton>();
    if (!pause) {
        engine::Log::Info(BonusTexts::kNoPauseButton);
        return;
    }
    pause->SetPauseButtonVisible(visible);
}

void SkateParkBonusRules::InsertTutorialOverlay() const {
    UI::GUIManager* screens = UI::GUIManager::instance();
    if (!screens) {
        engine::Log::Warning(BonusTexts::kNoGUIManager);
        return;
    }
    screens->InsertIntoUI(UI::ConstGUI::skateParkTutorial);
}

void SkateParkBonusRules::ReportAnalytics(const std::string_view event) const {
    AnalyticsEventSender* sender = AnalyticsEventSender::Instance();
    // Without a sender the event is dropped after an info line, and play goes on.
    if (!sender) {
        engine::Log::Info(engine::FormatText(BonusTexts::kNoAnalytics, {event}));
        return;
    }
    sender->LogEvent(event);
}
