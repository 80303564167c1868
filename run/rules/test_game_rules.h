#pragma once

#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/runner_game_rules.h"
#include "run/rules/subscription.h"
#include "run/rules/tutorial_phase.h"

namespace ZK {

// A simpler, self-contained variant of the single-player rules for test scenes: the runner is
// the inventory's selected character from the track registry, the game-state handlers log a
// line each, a pause stops the game's time itself and crashes are judged without the track's
// special obstacles. The scene sets the spawner (`SetSpawnerInstance`).
class TestGameRules : public RunnerGameRules {
    ENGINE_COMPONENT_NAMED(TestGameRules, "ZK.TestGameRules")
public:
    static void Describe(engine::TypeBuilder<TestGameRules>& type);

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

    void OnCharacterFrontCollision(const engine::Collision& collision) override;
    void OnCharacterSideCollision(const engine::Collision& collision) override;
    void OnCharacterSideCollisionTutorial(const engine::Collision& collision) override;
    void OnTutorialPhaseEnd(TutorialPhase phase) override;

private:
    void InitializeCharacter();
    void AddBaseTimeHandlers(ZorvikCharacter& runner) const override;
    void OnBoardEquippedHandlers() { RemoveBothCollisionVariants(); }
    void OnBoardOver() { SetCollisionHandlers(true); }
    void OnDistanceUpdated(float distance) { SetDistanceValue(distance); }

    Subscription<> m_boardEquipped{TovoEvent::PowerUpEvents::BoardEquipped,
                                   Callback<>::Bind<&TestGameRules::OnBoardEquippedHandlers>(this)};
    Subscription<> m_boardOver{TovoEvent::PowerUpEvents::BoardOver, Callback<>::Bind<&TestGameRules::OnBoardOver>(this)};
    Subscription<float> m_distanceUpdated{TovoEvent::CharacterEvents::DistanceUpdated,
                                          Callback<float>::Bind<&TestGameRules::OnDistanceUpdated>(this)};
};

}  // namespace ZK
