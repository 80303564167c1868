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
#include "run/rules/runner_game_rules.h"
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
class OfflineGameRules : public RunnerGameRules {
    ENGINE_COMPONENT_NAMED(OfflineGameRules, "ZK.OfflineGameRules")
public:
    static void Describe(engine::TypeBuilder<OfflineGameRules>& type);

    // The current rules when they are single-player rules; none otherwise.
    static OfflineGameRules* current();
    // Runs counted in this session of the current world.
    static int playCountSession();
    static void SetPlayCountSession(int count);

    ABonusRules* bonusRules() const { return m_BonusRules.Get(); }
    bool IsBonus() const { return m_BonusRules.Get() != nullptr; }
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
    virtual void OnBoardOver();
    void OnCharacterFrontCollision(const engine::Collision& collision) override;
    void OnCharacterSideCollision(const engine::Collision& collision) override;
    virtual void OnCharacterGrounded(engine::GameObject* floor);
    void OnTutorialPhaseEnd(TutorialPhase phase) override;
    virtual const PowerUpProbability& GetPowerUpChanceExtra() const { return m_powerUpChanceExtra; }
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

    void SetSpawnerPrefab(Spawner* spawner);
    void SetPowerUpChanceExtra(const PowerUpProbability& odds) { m_powerUpChanceExtra = odds; }
    float SuperboardTime() const { return m_SuperboardTime; }
    float projectileTime() const { return m_projectileTime; }

protected:
    // Banks the run's coins in the inventory and writes the save file, so a killed app keeps them.
    void PayRunCoins() const;

private:
    static constexpr float kBalanceSpeedFactor = 0.75f;

    // The front and side handlers in the variant of the saved tutorial state, and the grounded one.
    void SetCollisionAndGroundedHandlers(bool add);
    void SetOtherHandlers(bool add);
    void PlaceRunner(const engine::Vector3& position) const;
    void ClearWayAhead();
    void ChaseRunner() const;
    void OnBonusEntered();
    void OnBonusExited();

    Subscription<engine::GameObject*> m_grounded{
        TovoEvent::CharacterEvents::Grounded, Callback<engine::GameObject*>::Bind<&OfflineGameRules::OnCharacterGrounded>(this)};
    Subscription<> m_boardOver{TovoEvent::PowerUpEvents::BoardOver, Callback<>::Bind<&OfflineGameRules::OnBoardOver>(this)};
    Subscription<> m_balanceStart{TovoEvent::BalanceSectionEvents::BalanceStart,
                                  Callback<>::Bind<&OfflineGameRules::OnBalanceStart>(this)};
    Subscription<> m_balanceEnd{TovoEvent::BalanceSectionEvents::BalanceEnd, Callback<>::Bind<&OfflineGameRules::OnBalanceEnd>(this)};
    Subscription<> m_exitBonus{TovoEvent::BonusEvents::ExitBonus, Callback<>::Bind<&OfflineGameRules::OnExitBonus>(this)};

    engine::Ref<DistanceSpeedMultiplier> m_speedMultiplier;
    engine::Ref<Spawner> m_SpawnerPrefab;
    PowerUpProbability m_powerUpChanceExtra;
    float m_SuperboardTime = 10.0f;
    float m_SuperboardTimePerLevel = 2.0f;
    float m_projectileTime = 10.0f;
    engine::Ref<ABonusRules> m_BonusRules;
    engine::Ref<Spawner> m_LastSpawnerInstance;
    // The speed-chain entry of balance sections.
    SpeedMultiplierEntry m_balanceSpeed = SpeedMultiplierEntry::Bind<&OfflineGameRules::GetBalanceSpeedMultiplier>(this);
    std::vector<engine::RaycastHit> m_hits;  // reused by the revive's clearing search
};

}  // namespace ZK
