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

namespace engine {
class GameObject;
}

namespace ZK {

namespace Store {
class TovoInventory;
}

// The rules that run one runner: its power-up tuning (editor data) and the handlers built from
// it, its reset, the crash bookkeeping (side scrapes, the revive position), the basic tutorial's
// collision variants and the runner swap on a character change. The single-player rules and the
// test rules build on it; each subscribes the handlers in its own order.
class RunnerGameRules : public GameRules {
    ENGINE_COMPONENT_NAMED(RunnerGameRules, "ZK.RunnerGameRules")
public:
    // Seconds of a side-scrape window when created.
    static constexpr float kSideCrashResetTime = 2.0f;

    static void Describe(engine::TypeBuilder<RunnerGameRules>& type);

    ZorvikCharacter* character() const override { return m_character.Get(); }
    void SetCharacter(ZorvikCharacter* runner) override;
    int sideCrashCount() const { return m_sideCrashCount; }
    const engine::Vector3& revivePosition() const { return m_revivePosition; }

    // Tuning of the runner's speed and power-ups; editor data.
    void SetCharacterSpeedCurve(engine::AnimationCurve curve) { m_characterSpeedCurve = std::move(curve); }
    float jetpackHeight() const { return m_jetpackHeight; }
    float accelerationPerUnit() const { return m_accelerationPerUnit; }
    float springJumpForce() const { return m_springJumpForce; }
    float boardTime() const { return m_boardTime; }
    float boardDestroyRadius() const { return m_boardDestroyRadius; }

    // The side-scrape window.
    void Update() override;

    virtual void OnCharacterChanged(CharacterType selectedCharType);
    virtual void OnBoardChanged(BoardType /*selectedBoardType*/) {}
    virtual void OnCharacterFrontCollision(const engine::Collision& /*collision*/) {}
    virtual void OnCharacterFrontCollisionTutorial(const engine::Collision& /*collision*/) {}
    virtual void OnCharacterSideCollision(const engine::Collision& /*collision*/) {}
    // A scrape during the basic tutorial: pushed back to the last lane, never lost.
    virtual void OnCharacterSideCollisionTutorial(const engine::Collision& collision);
    virtual void OnTutorialPhaseStart(TutorialPhase phase);
    virtual void OnTutorialPhaseEnd(TutorialPhase /*phase*/) {}
    virtual void ResetRules();
    virtual void ResetCharacterPosition();

    // The obstacle a collision touched, or none.
    static const ObstacleController* ObstacleOf(const engine::GameObject* object);
    static const ObstacleController* ObstacleOf(const engine::Collision& collision);
    // The side of a scrape: 1 from the left, -1 from the right.
    static float SideImpact(const engine::Collision& collision);

protected:
    bool TutorialPending() const;
    // The purchased level of an upgrade; 0 (logged) when the inventory lacks the product.
    int UpgradeLevel(PowerUpUpgradeType type) const;
    // The front and side handlers in the variant of the saved tutorial state.
    void SetCollisionHandlers(bool add);
    void RemoveBothCollisionVariants();
    // The end of the movement tutorial: the tutorial collision variants give way to the real ones.
    void LeaveTutorialCollisions();
    void ResetCharacterState();
    // A lost or ended run: the runner dead, its collisions off, standing.
    void StopDeadRunner() const;
    // Keeps the obstacle's respawn point for the runner's position when it is indestructible.
    void NoteRevivePosition(const ObstacleController& obstacle);
    void Lose() const;
    // Jetpack, boots, magnet and coin multiplier with their upgraded times, then the spring.
    void AddUpgradedPowerUpHandlers(engine::GameObject& object) const;
    void AddCommonBoard(ZorvikCharacter& runner, float boardTime) const;
    // The common board's time at its purchased upgrade level.
    float UpgradedBoardTime() const;
    // The handlers of a runner swapped in by a character change; its power-ups last their base times.
    virtual void AddBaseTimeHandlers(ZorvikCharacter& runner) const;

    Store::TovoInventory* m_inventory = nullptr;
    engine::Ref<ZorvikCharacter> m_character;
    int m_sideCrashCount = 0;
    engine::Vector3 m_revivePosition{0.0f};
    float m_sideCrashResetTime = kSideCrashResetTime;
    float m_timeUntilCrashReset = 0.0f;
    engine::AnimationCurve m_characterSpeedCurve;

    Subscription<engine::Collision> m_front{TovoEvent::CollisionEvents::Front,
                                            Callback<engine::Collision>::Bind<&RunnerGameRules::OnCharacterFrontCollision>(this)};
    Subscription<engine::Collision> m_frontTutorial{
        TovoEvent::CollisionEvents::Front,
        Callback<engine::Collision>::Bind<&RunnerGameRules::OnCharacterFrontCollisionTutorial>(this)};
    Subscription<engine::Collision> m_side{TovoEvent::CollisionEvents::Side,
                                           Callback<engine::Collision>::Bind<&RunnerGameRules::OnCharacterSideCollision>(this)};
    Subscription<engine::Collision> m_sideTutorial{
        TovoEvent::CollisionEvents::Side,
        Callback<engine::Collision>::Bind<&RunnerGameRules::OnCharacterSideCollisionTutorial>(this)};
    Subscription<CharacterType> m_characterChanged{TovoEvent::InventoryEvents::SelectedCharacterChanged,
                                                   Callback<CharacterType>::Bind<&RunnerGameRules::OnCharacterChanged>(this)};
    Subscription<BoardType> m_boardChanged{TovoEvent::InventoryEvents::SelectedBoardChanged,
                                           Callback<BoardType>::Bind<&RunnerGameRules::OnBoardChanged>(this)};
    Subscription<TutorialPhase> m_phaseStarted{TovoEvent::TutorialEvents::BasicPhaseStarted,
                                               Callback<TutorialPhase>::Bind<&RunnerGameRules::OnTutorialPhaseStart>(this)};
    Subscription<TutorialPhase> m_phaseCompleted{TovoEvent::TutorialEvents::BasicPhaseCompleted,
                                                 Callback<TutorialPhase>::Bind<&RunnerGameRules::OnTutorialPhaseEnd>(this)};

private:
    void GiveLessonBoard();
    engine::Routine SwapRunner(engine::Ref<ZorvikCharacter> oldRunner, engine::Ref<ZorvikCharacter> newRunner);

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
    float m_accelerationPerUnit = 0.0f;
    float m_springJumpForce = 30.0f;
    float m_boardTime = 10.0f;
    float m_boardTimePerLevel = 2.0f;
    float m_boardDestroyRadius = 10.0f;
};

}  // namespace ZK
