/*
 * Runs the mission mode on top of OfflineGameRules, whose handler goes first at each game state
 * before the mission's own step. A game start counts the play and instantiates the selected level
 * into m_currentLevel, which the later handlers save and ResetRules destroys. Completion of the
 * level arrives as an event, subscribed between Initialize and Stop, and is turned into a GameOver
 * broadcast.
 */
#include "run/rules/mission_game_rules.h"

#include "character/armature/character_armature.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "run/boards/board_handler.h"
#include "run/rules/levels/level.h"
#include "run/rules/modes_texts.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"

namespace ZK {

// The cast gives null both when there are no current rules and when they belong to another mode,
// so callers have to check the result.
MissionGameRules* MissionGameRules::current() { return dynamic_cast<MissionGameRules*>(GameRules::current()); }

void MissionGameRules::Initialize() {
    OfflineGameRules::Initialize();
    m_levelCompleted.Add();
}

void MissionGameRules::Stop() {
    OfflineGameRules::Stop();
    m_levelCompleted.Remove();
}

void MissionGameRules::OnGameStart() {
    OfflineGameRules::OnGameStart();
    // Counted before the level is loaded, so a start whose template is missing still counts as a
    // play.
    Configuration::SetPlayLevelCount(Configuration::playLevelCount() + 1);
    LoadLevel();
}

// The selected level's template instantiated; a missing one is logged and the run has no level.
void MissionGameRules::LoadLevel() {
    const std::string levelId = Configuration::lastSelectedMissionLevelId().value_or("");
    const Level* source = Level::Load(levelId);
    if (!source) {
        engine::Log::Warning(engine::FormatText(ModesTexts::kNoLevelLog, {levelId}));
        return;
    }
    // The run works on a copy. ResetRules later destroys that copy's object and leaves the loaded
    // template alone.
    engine::GameObject* copy = gameObject().world().Instantiate(source->gameObject());
    Level* level = copy->GetComponent<Level>();
    m_currentLevel = level;
    ZorvikCharacter* runner = character();
    // GetComponent yields one handler, so which BoardHandler goes depends on the order they were
    // added in. Only levels with a negative number lose one.
    if (level->levelNumber() < 0 && runner) {
        // The super board's handler is added before the common one.
        if (BoardHandler* first = runner->gameObject().GetComponent<BoardHandler>()) gameObject().world().Destroy(first);
    }
    SetPowerUpChanceExtra(level->powerUpProbabilityExtra());
}

void MissionGameRules::SaveLevel() const {
    // A run without a level has nothing to save, so the handlers can call this without a check.
    if (Level* level = m_currentLevel.Get()) level->SaveData();
}

void MissionGameRules::OnLose() {
    OfflineGameRules::OnLose();
    Configuration::SetMissionsLoseCount(Configuration::missionsLoseCount() + 1);
    SetDeadCounter(deadCounter() + 1);
    SaveLevel();
}

void MissionGameRules::OnGameOver() {
    OfflineGameRules::OnGameOver();
    PayRunCoins();
    SaveLevel();
}

void MissionGameRules::OnReset() {
    OfflineGameRules::OnReset();
    PayRunCoins();
    ResetRules();
    SaveLevel();
}

void MissionGameRules::ResetRules() {
    ResetCharacterPosition();
    ResetCharacterState();
    if (Level* level = m_currentLevel.Get()) gameObject().world().Destroy(&level->gameObject());
}

void MissionGameRules::OnTutorialPhaseEnd(const TutorialPhase phase) {
    OfflineGameRules::OnTutorialPhaseEnd(phase);
    // The stored phase only rises: with 3 stored, the end of phase 2 changes nothing and the end
    // of phase 4 stores 4.
    if (Configuration::lastCompletedBasicTutorialPhase() < static_cast<int>(phase)) {
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(phase));
    }
}

void MissionGameRules::OnLevelCompleted(Level* /*level*/) {
    // Sent ahead of the runner check, so the run ends even when there is no runner to stop.
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameOver);
    ZorvikCharacter* runner = character();
    if (!runner) return;
    if (KinematicRigidbodyCharacterMotor* motor = runner->motor()) motor->SetCollisionsEnabled(false);
    if (CharacterArmature* rig = runner->armature()) rig->PlayMissionCompletedAnimation();
    runner->StopMovement();
}

}  // namespace ZK
