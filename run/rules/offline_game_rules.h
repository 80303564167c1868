#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/physics/collision.h"
#include "engine/physics/raycast_hit.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/power_up_upgrade_type.h"
#include "run/rules/game_rules.h"
#include "run/rules/subscription.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/get_speed_multiplier_delegate.h"
#include "track/chance/power_up_probability.h"

class ABonusRules;
class ABonusSetting;
class DistanceSpeedMultiplier;
class ObstacleController;
class Spawner;

namespace ZK {

namespace Store {
class TovoInventory;
}

// The rules of the single-player runs: the run's street spawner, the runner built at every game
// start with its power-up handlers, the runner started and stopped on the game-state events, the
// basic tutorial's collision variants, and the judgement of crashes, revives, balance sections
// and bonus sections.
//
// Every subscription is idempotent: a handler reached by two paths (a balance section ending
// while a board is worn, then the board ending) is subscribed once.
class OfflineGameRules : public GameRules {
    ENGINE_COMPONENT_NAMED(OfflineGameRules, "ZK.OfflineGameRules")
public:
    // Seconds of a side-scrape window when created.
    static constexpr float kSideCrashResetTime = 2.0f;

    static void Describe(engine::TypeBuilder<OfflineGameRules>& type);

    // The current rules when they are single-player rules; none otherwise.
    static OfflineGameRules* current();
    // Runs counted in this session of the current world.
    static int playCountSession();
    static void SetPlayCountSession(int count);

    ZorvikCharacter* character() const override { return m_character.Get(); }
    void SetCharacter(ZorvikCharacter* runner) override;
    ABonusRules* bonusRules() const { return m_BonusRules.Get(); }
    bool IsBonus() const { return m_BonusRules.Get() != nullptr; }
    int sideCrashCount() const { return m_sideCrashCount; }
    const engine::Vector3& revivePosition() const { return m_revivePosition; }
    DistanceSpeedMultiplier* speedMultiplier() const { return m_speedMultiplier.Get(); }

    void Initialize() override;
    void Stop() override;
    void AddListener(ID id) override;
    void RemoveListener(ID id) override;
    void OnGameStart() override;
    void OnIngame() override;
    void OnGameResumed() override;
    void OnGameAborted() override;
    void OnLose() override;
    void OnRevive(ReviveType reviveType) override;
    void OnGameOver() override;
    void OnReset() override;
    void OnBoardEquipped() override;
    void OnDestroy() override;

    virtual void InitializeCharacter();
    virtual void InitializeSpawner(Spawner* spawner);
    // The side-scrape window.
    void Update() override;
    virtual void OnCharacterChanged(CharacterType selectedCharType);
    virtual void OnBoardChanged(BoardType /*selectedBoardType*/) {}
    virtual void OnBoardOver();
    virtual void OnCharacterFrontCollisionTutorial(const engine::Collision& /*collision*/) {}
    virtual void OnCharacterFrontCollision(const engine::Collision& collision);
    virtual void OnCharacterSideCollisionTutorial(const engine::Collision& collision);
    virtual void OnCharacterSideCollision(const engine::Collision& collision);
    virtual void OnCharacterGrounded(engine::GameObject* floor);
    virtual void OnTutorialPhaseStart(TutorialPhase phase);
    virtual void OnTutorialPhaseEnd(TutorialPhase phase);
    virtual const PowerUpProbability& GetPowerUpChanceExtra() const { return m_powerUpChanceExtra; }
    virtual void ResetRules();
    virtual void ResetCharacterPosition();
    // Waits two frames, then the runner's intro animation.
    virtual engine::Routine BeginIntroAnimationDelayed();
    virtual void GetBalanceSpeedMultiplier(float& speed) { speed *= kBalanceSpeedFactor; }
    virtual void OnBalanceStart();
    virtual void OnBalanceEnd();
    virtual void OnExitBonus();
    virtual void ActiveBonus(ABonusSetting* bonusSetting);
    // Ends the bonus section behind a fade; the bonus rules live on until the fade ends.
    virtual ABonusRules* DisableBonus(std::optional<Callback<>> callback);

    // Puts the runner at the start of the spawner's last street.
    void PositionCharacterLastStreet();
    void SetTutorialDistance();
    Store::TovoInventory* inventory() const { return m_inventory; }

    // Tuning of the runner's speed; editor data.
    void SetCharacterSpeedCurve(engine::AnimationCurve curve) { m_characterSpeedCurve = std::move(curve); }
    void SetSpawnerPrefab(Spawner* spawner);
    void SetPowerUpChanceExtra(const PowerUpProbability& odds) { m_powerUpChanceExtra = odds; }
    float jetpackHeight() const { return m_jetpackHeight; }
    float accelerationPerUnit() const { return m_accelerationPerUnit; }
    float springJumpForce() const { return m_springJumpForce; }
    float boardTime() const { return m_boardTime; }
    float SuperboardTime() const { return m_SuperboardTime; }
    float boardDestroyRadius() const { return m_boardDestroyRadius; }
    float projectileTime() const { return m_projectileTime; }

protected:
    // Banks the run's coins in the inventory and writes the save file, so a killed app keeps them.
    void PayRunCoins() const;
    void ResetCharacterState();

private:
    static constexpr float kBalanceSpeedFactor = 0.75f;

    bool TutorialPending() const;
    // The purchased level of an upgrade; 0 (logged) when the inventory lacks the product.
    int UpgradeLevel(PowerUpUpgradeType type) const;
    // The front, side and grounded handlers, front and side in the variant of the saved
    // tutorial state.
    void SetCollisionHandlers(bool add);
    void RemoveBothCollisionVariants();
    void SetOtherHandlers(bool add);
    void StopDeadRunner() const;
    void AddCommonBoard(ZorvikCharacter& runner, float boardTime) const;
    void AddBaseTimeHandlers(ZorvikCharacter& runner) const;
    engine::Routine SwapRunner(engine::Ref<ZorvikCharacter> oldRunner, engine::Ref<ZorvikCharacter> newRunner);
    void Lose() const;
    // Keeps the obstacle's respawn point for the runner's position when it is indestructible.
    void NoteRevivePosition(const ObstacleController& obstacle);
    void PlaceRunner(const engine::Vector3& position) const;
    void ClearWayAhead();
    float SideImpact(const engine::Collision& collision) const;
    void ChaseRunner() const;
    void OnBonusEntered();
    void OnBonusExited();

    Subscription<engine::Collision> m_front{TovoEvent::CollisionEvents::Front,
                                            Callback<engine::Collision>::Bind<&OfflineGameRules::OnCharacterFrontCollision>(this)};
    Subscription<engine::Collision> m_frontTutorial{
        TovoEvent::CollisionEvents::Front,
        Callback<engine::Collision>::Bind<&OfflineGameRules::OnCharacterFrontCollisionTutorial>(this)};
    Subscription<engine::Collision> m_side{TovoEvent::CollisionEvents::Side,
                                           Callback<engine::Collision>::Bind<&OfflineGameRules::OnCharacterSideCollision>(this)};
    Subscription<engine::Collision> m_sideTutorial{
        TovoEvent::CollisionEvents::Side,
        Callback<engine::Collision>::Bind<&OfflineGameRules::OnCharacterSideCollisionTutorial>(this)};
    Subscription<engine::GameObject*> m_grounded{
        TovoEvent::CharacterEvents::Grounded, Callback<engine::GameObject*>::Bind<&OfflineGameRules::OnCharacterGrounded>(this)};
    Subscription<> m_boardOver{TovoEvent::PowerUpEvents::BoardOver, Callback<>::Bind<&OfflineGameRules::OnBoardOver>(this)};
    Subscription<CharacterType> m_characterChanged{
        TovoEvent::InventoryEvents::SelectedCharacterChanged,
        Callback<CharacterType>::Bind<&OfflineGameRules::OnCharacterChanged>(this)};
    Subscription<BoardType> m_boardChanged{TovoEvent::InventoryEvents::SelectedBoardChanged,
                                           Callback<BoardType>::Bind<&OfflineGameRules::OnBoardChanged>(this)};
    Subscription<TutorialPhase> m_phaseStarted{TovoEvent::TutorialEvents::BasicPhaseStarted,
                                               Callback<TutorialPhase>::Bind<&OfflineGameRules::OnTutorialPhaseStart>(this)};
    Subscription<TutorialPhase> m_phaseCompleted{TovoEvent::TutorialEvents::BasicPhaseCompleted,
                                                 Callback<TutorialPhase>::Bind<&OfflineGameRules::OnTutorialPhaseEnd>(this)};
    Subscription<> m_balanceStart{TovoEvent::BalanceSectionEvents::BalanceStart,
                                  Callback<>::Bind<&OfflineGameRules::OnBalanceStart>(this)};
    Subscription<> m_balanceEnd{TovoEvent::BalanceSectionEvents::BalanceEnd, Callback<>::Bind<&OfflineGameRules::OnBalanceEnd>(this)};
    Subscription<> m_exitBonus{TovoEvent::BonusEvents::ExitBonus, Callback<>::Bind<&OfflineGameRules::OnExitBonus>(this)};

    int m_sideCrashCount = 0;
    Store::TovoInventory* m_inventory = nullptr;
    engine::Vector3 m_revivePosition{0.0f};
    float m_timeUntilCrashReset = 0.0f;
    engine::Ref<DistanceSpeedMultiplier> m_speedMultiplier;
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
    engine::Ref<Spawner> m_SpawnerPrefab;
    engine::AnimationCurve m_characterSpeedCurve;
    float m_sideCrashResetTime = kSideCrashResetTime;
    PowerUpProbability m_powerUpChanceExtra;
    float m_accelerationPerUnit = 0.0f;
    float m_springJumpForce = 30.0f;
    float m_boardTime = 10.0f;
    float m_SuperboardTime = 10.0f;
    float m_boardTimePerLevel = 2.0f;
    float m_SuperboardTimePerLevel = 2.0f;
    float m_boardDestroyRadius = 10.0f;
    float m_projectileTime = 10.0f;
    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<ABonusRules> m_BonusRules;
    engine::Ref<Spawner> m_LastSpawnerInstance;
    // The speed-chain entry of balance sections.
    SpeedMultiplierEntry m_balanceSpeed = SpeedMultiplierEntry::Bind<&OfflineGameRules::GetBalanceSpeedMultiplier>(this);
    std::vector<engine::RaycastHit> m_hits;  // reused by the revive's clearing search
};

}  // namespace ZK
