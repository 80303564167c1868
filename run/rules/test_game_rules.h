#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/physics/collision.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/power_up_upgrade_type.h"
#include "run/rules/game_rules.h"
#include "run/rules/subscription.h"
#include "run/rules/tutorial_phase.h"

class ObstacleController;

namespace ZK {

namespace Store {
class TovoInventory;
}

// A simpler, self-contained variant of the single-player rules for test scenes: the runner is
// the inventory's selected character from the track registry, the game-state handlers log a
// line each, a pause stops the game's time itself and crashes are judged without the track's
// special obstacles. The scene sets the spawner (`SetSpawnerInstance`).
class TestGameRules : public GameRules {
    ENGINE_COMPONENT_NAMED(TestGameRules, "ZK.TestGameRules")
public:
    static constexpr float kSideCrashResetTime = 2.0f;

    static void Describe(engine::TypeBuilder<TestGameRules>& type);

    ZorvikCharacter* character() const override { return m_character.Get(); }
    void SetCharacter(ZorvikCharacter* runner) override { m_character = runner; }
    int sideCrashCount() const { return m_sideCrashCount; }
    const engine::Vector3& revivePosition() const { return m_revivePosition; }
    void SetCharacterSpeedCurve(engine::AnimationCurve curve) { m_characterSpeedCurve = std::move(curve); }

    void Initialize() override;
    void Stop() override;
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnIngame() override;
    void OnGamePaused() override;
    void OnGameResumed() override;
    void OnLose() override;
    void OnRevive(ReviveType reviveType) override;
    void OnGameOver() override;
    void OnReset() override;
    void OnDestroy() override;
    // The side-scrape window.
    void Update() override;

    void ResetRules();
    void ResetCharacterPosition();

private:
    bool TutorialPending() const;
    int UpgradeLevel(PowerUpUpgradeType type) const;
    void InitializeCharacter();
    void ResetCharacterState();
    void SetCollisionHandlers(bool add);
    void RemoveCollisionHandlers();
    void StopDeadRunner() const;
    void NoteRevivePosition(const ObstacleController& obstacle);
    void Lose() const;

    void OnCharacterFrontCollision(const engine::Collision& collision);
    void OnCharacterFrontCollisionTutorial(const engine::Collision& /*collision*/) {}
    void OnCharacterSideCollision(const engine::Collision& collision);
    void OnCharacterSideCollisionTutorial(const engine::Collision& collision);
    void OnBoardEquippedHandlers() { RemoveCollisionHandlers(); }
    void OnBoardOver() { SetCollisionHandlers(true); }
    void OnCharacterChanged(CharacterType selectedCharType);
    void OnBoardChanged(BoardType /*selectedBoardType*/) {}
    void OnTutorialPhaseStart(TutorialPhase phase);
    void OnTutorialPhaseEnd(TutorialPhase phase);
    void OnDistanceUpdated(float distance) { SetDistanceValue(distance); }
    engine::Routine SwapRunner(engine::Ref<ZorvikCharacter> oldRunner, engine::Ref<ZorvikCharacter> newRunner);

    Subscription<engine::Collision> m_front{TovoEvent::CollisionEvents::Front,
                                            Callback<engine::Collision>::Bind<&TestGameRules::OnCharacterFrontCollision>(this)};
    Subscription<engine::Collision> m_frontTutorial{
        TovoEvent::CollisionEvents::Front, Callback<engine::Collision>::Bind<&TestGameRules::OnCharacterFrontCollisionTutorial>(this)};
    Subscription<engine::Collision> m_side{TovoEvent::CollisionEvents::Side,
                                           Callback<engine::Collision>::Bind<&TestGameRules::OnCharacterSideCollision>(this)};
    Subscription<engine::Collision> m_sideTutorial{
        TovoEvent::CollisionEvents::Side, Callback<engine::Collision>::Bind<&TestGameRules::OnCharacterSideCollisionTutorial>(this)};
    Subscription<> m_boardEquipped{TovoEvent::PowerUpEvents::BoardEquipped,
                                   Callback<>::Bind<&TestGameRules::OnBoardEquippedHandlers>(this)};
    Subscription<> m_boardOver{TovoEvent::PowerUpEvents::BoardOver, Callback<>::Bind<&TestGameRules::OnBoardOver>(this)};
    Subscription<CharacterType> m_characterChanged{TovoEvent::InventoryEvents::SelectedCharacterChanged,
                                                   Callback<CharacterType>::Bind<&TestGameRules::OnCharacterChanged>(this)};
    Subscription<BoardType> m_boardChanged{TovoEvent::InventoryEvents::SelectedBoardChanged,
                                           Callback<BoardType>::Bind<&TestGameRules::OnBoardChanged>(this)};
    Subscription<TutorialPhase> m_phaseStarted{TovoEvent::TutorialEvents::BasicPhaseStarted,
                                               Callback<TutorialPhase>::Bind<&TestGameRules::OnTutorialPhaseStart>(this)};
    Subscription<TutorialPhase> m_phaseCompleted{TovoEvent::TutorialEvents::BasicPhaseCompleted,
                                                 Callback<TutorialPhase>::Bind<&TestGameRules::OnTutorialPhaseEnd>(this)};
    Subscription<float> m_distanceUpdated{TovoEvent::CharacterEvents::DistanceUpdated,
                                          Callback<float>::Bind<&TestGameRules::OnDistanceUpdated>(this)};

    int m_sideCrashCount = 0;
    Store::TovoInventory* m_inventory = nullptr;
    engine::Vector3 m_revivePosition{0.0f};
    float m_jetpackUpSpeed = 10.0f;
    float m_jetpackBaseTime = 10.0f;
    float m_jetpackTimePerLevel = 2.0f;
    float m_jetpackVelocityMultiplier = 1.5f;
    float m_jetpackHeight = 10.0f;
    float m_magnetDuration = 10.0f;
    float m_magnetTimePerLevel = 2.0f;
    float m_magnetRadius = 8.0f;
    float m_coinMultiplierTime = 10.0f;
    float m_coinMultiplierTimePerLevel = 2.0f;
    float m_bootsDuration = 10.0f;
    float m_bootsTimePerLevel = 2.0f;
    float m_bootsJumpForce = 20.0f;
    engine::AnimationCurve m_characterSpeedCurve;
    float m_accelerationPerUnit = 0.0f;
    float m_springJumpForce = 30.0f;
    float m_boardTime = 10.0f;
    float m_boardTimePerLevel = 2.0f;
    float m_boardDestroyRadius = 10.0f;
    engine::Ref<ZorvikCharacter> m_character;
    float m_sideCrashResetTime = kSideCrashResetTime;
    float m_timeUntilCrashReset = 0.0f;
};

}  // namespace ZK
