/*
 * Adds the endless mode's bookkeeping to the offline rules: play counts, seconds played, deaths,
 * coin payment and tutorial progress. The overrides call the base step first and then do their own
 * part, writing the totals to Configuration. m_secondsPlayed links the start of a run to its end,
 * and the end of the movement tutorial may lead on to another mode's screen.
 */
#include "run/rules/endless_game_rules.h"

#include <cmath>

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/rules/highscore_checker.h"
#include "run/runner/zorvik_character.h"

namespace ZK {
namespace {

bool IsMovementTutorial(const TutorialPhase phase) { return phase == TutorialPhase::MovementTutorial; }

int GameTimeRoundedUp(const float offset = 0.0f) {
    return static_cast<int>(std::ceil(engine::Time::time() - offset));
}

}  // namespace

// Null when no rules are current or when they are of another mode.
EndlessGameRules* EndlessGameRules::current() { return dynamic_cast<EndlessGameRules*>(GameRules::current()); }

void EndlessGameRules::Initialize() {
    OfflineGameRules::Initialize();
    m_distanceUpdated.Add();
    m_restartEndless.Add();
    m_basicPhaseCompleted.Add();
}

void EndlessGameRules::Stop() {
    OfflineGameRules::Stop();
    // Initialize and Stop mirror each other: a listener added there needs its removal here.
    m_distanceUpdated.Remove();
    m_restartEndless.Remove();
    m_basicPhaseCompleted.Remove();
}

void EndlessGameRules::InitializeCharacter() {
    OfflineGameRules::InitializeCharacter();
    if (ZorvikCharacter* runner = character()) runner->gameObject().AddComponent<Endless::HighscoreChecker>();
}

void EndlessGameRules::OnGameStart() {
    OfflineGameRules::OnGameStart();
    // Counts only runs begun after the movement tutorial; the run that completes it is counted in
    // OnBasicTutorialFinish.
    if (Configuration::lastCompletedBasicTutorialPhase() == static_cast<int>(TutorialPhase::MovementTutorial)) {
        Configuration::SetPlayEndlessCount(Configuration::playEndlessCount() + 1);
    }
    // Until CloseSecondsPlayed runs, this field holds the start time, not a duration.
    m_secondsPlayed = GameTimeRoundedUp();
}

void EndlessGameRules::OnDistanceUpdated(const float distance) { SetDistanceValue(distance); }

void EndlessGameRules::OnLose() {
    OfflineGameRules::OnLose();
    SetDeadCounter(deadCounter() + 1);
}

void EndlessGameRules::CloseSecondsPlayed() {
    // The start time is replaced by the length: a start at 10.2 is kept as 11, and an end at 70.5
    // gives 60. It needs a new OnGameStart before the next call, or the length would be taken for
    // a start time.
    m_secondsPlayed = GameTimeRoundedUp(static_cast<float>(m_secondsPlayed));
    Configuration::SetEndlessSecondsCount(Configuration::endlessSecondsCount() + m_secondsPlayed);
}

void EndlessGameRules::OnGameOver() {
    OfflineGameRules::OnGameOver();
    CloseSecondsPlayed();
    PayRunCoins();
}

void EndlessGameRules::OnGameAborted() {
    OfflineGameRules::OnGameAborted();
    // An aborted run adds its time but pays no coins here.
    CloseSecondsPlayed();
}

void EndlessGameRules::OnReset() {
    OfflineGameRules::OnReset();
    // Paid before ResetRules, so the payment sees the rules as the run left them.
    PayRunCoins();
    ResetRules();
}

void EndlessGameRules::OnRestartEndless() { PayRunCoins(); }

void EndlessGameRules::OnTutorialPhaseEnd(const TutorialPhase phase) {
    OfflineGameRules::OnTutorialPhaseEnd(phase);
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(phase));
    // Progress is saved before the switch to another mode can begin.
    Configuration::SaveValues();
    if (IsMovementTutorial(phase) && Configuration::tutorialGameMode != GameMode::Endless) loadNextMode();
}

void EndlessGameRules::OnBasicTutorialFinish(const TutorialPhase phase) {
    if (!IsMovementTutorial(phase)) return;
    Configuration::SetPlayCount(Configuration::playCount() + 1);
    Configuration::SetPlayEndlessCount(Configuration::playEndlessCount() + 1);
    SetTutorialDistance();
}

void EndlessGameRules::loadNextMode() {
    if (ZorvikCharacter* runner = character()) {
        if (CharacterArmature* rig = runner->armature()) rig->PlayMissionCompletedAnimation();
        runner->StopMovement();
    }
    UI::GUIManager* screens = UI::GUIManager::instance();
    // Without a screen manager the runner has still been stopped, but no screen follows.
    if (!screens) return;
    if (Configuration::tutorialGameMode == GameMode::Multiplayer) screens->ReplaceUI(UI::ConstGUI::tutorialPopUpMP);
    if (Configuration::tutorialGameMode == GameMode::Mission) screens->ReplaceUI(UI::ConstGUI::tutorialPopUpLvls);
}

}  // namespace ZK
