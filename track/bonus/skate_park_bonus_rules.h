#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/subscription.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/bonus/skate_park_tutorial_phase.h"

namespace engine {
class GameObject;
class PlayableDirector;
}  // namespace engine
class Board;
class SkyboxLightingController;
class ZorvikCharacter;

// The rules of a skate park. The runner rides a skateboard in three lanes, grinds rails it lands
// on and leaves the park on its first crash (no revive) or at the finish line; the run rules'
// own crash rules hear nothing meanwhile. Before the skate-park tutorial is finished, each
// tutorial point freezes time until the player makes the move it teaches.
class SkateParkBonusRules : public ABonusRules {
    ENGINE_COMPONENT(SkateParkBonusRules)
public:
    static void Describe(engine::TypeBuilder<SkateParkBonusRules>& type) { type.Base<ABonusRules>(); }

    // Park lanes lie this far apart along x, centred on x = 0.
    static constexpr float kLaneWidth = 3.0f;

    // Three lanes, power-ups ended, boards taken off, the look of the setting kept, subscriptions
    // on, EnterBonus, swipes off; the tutorial overlay while the tutorial is pending.
    void Initialize(GameRules* gameRules, ABonusSetting* bonusSetting) override;
    // At black: park skybox, park look and sounds, cut-scene, skateboard and the intro routines.
    void OnPrepareEnter() override;
    // At black again: street skybox and camera, the runner alive, solid and back at height 35
    // in its own look, all swipes.
    void OnPrepareExit() override;
    // Lifts the lane restriction and broadcasts ExitBonus.
    void OnExitBonus() override;
    // A tutorial point: stores the step and freezes time until its move is allowed. Ignored
    // once the tutorial is finished and for the step already running.
    virtual void OnTutorialPhaseStart(SkateParkTutorialPhase phase);

    // Moves the global time scale linearly to value over `time` seconds of real time (so it
    // also moves at scale 0), then calls back.
    engine::Routine StopTimeScale(float value, float time, std::optional<Callback<>> callback);
    // The finish line's prize box has been shown: pays through the callback and ends the park.
    void OnCharacterChestAcquired(std::optional<Callback<>> callback);

    // Shows or hides the ramp trail.
    void SetInRamp(bool value);
    bool Fisting() const { return m_isFisting; }
    SkateParkTutorialPhase tutorialPhase() const { return m_TutorialPhase; }
    Board* skate() const { return m_skate.Get(); }
    engine::GameObject* fistParticles() const { return m_fistParticles.Get(); }
    engine::GameObject* trailRamp() const { return m_trailRamp.Get(); }
    bool listenerAdded() const { return m_IsListenerAdded; }

    void OnCharacterFrontCollision(const engine::Collision& collision);
    void OnCharacterSideCollision(const engine::Collision& collision);
    void OnCharacterGrounded(engine::GameObject* floor);
    void OnCharacterJumped();
    void OnCharacterCrouched() { TutorialStepEnd(); }
    void OnMovedLeft() { OnMovedSide(); }
    void OnMovedRight() { OnMovedSide(); }

    // Street skybox again and the subscriptions removed, also when a game is aborted mid-park.
    void OnDestroy() override;

private:
    void OnAddListener();
    void OnRemoveListener();
    void SetListening(bool add);
    void EndPowerUps(ZorvikCharacter& runner);
    void AttackCustomatization();
    void DeattachCustomatization();
    void AttachSkate();
    void AttachEffects(Board& board);
    void DettachSkate();
    void DestroyParticles();
    void SelectSkybox(int index) const;
    // The intro cut-scene: the scene's cut-scene player whose parent holds the final camera.
    engine::PlayableDirector* Cutscene();
    engine::Routine WaitSetPositionAndStopGame();
    engine::Routine WaitStopDirectorTutorial();

    void OnMovedSide();
    void CharacterLandingFist();
    engine::Routine WaitForGrind();
    bool CheckFistOnLane() const;
    float FrontImpact(const engine::Collision& collision) const;
    void OnLose();

    void TutorialStepEnd();
    static bool TutorialFinished();
    void SetPauseButtonVisible(bool visible) const;
    void InsertTutorialOverlay() const;
    void ReportAnalytics(std::string_view event) const;
    void EndSection() const;

    engine::Ref<GameRules> m_GameRules;
    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<Board> m_skate;
    engine::Coroutine m_waitForGrind;
    engine::Ref<engine::GameObject> m_fistParticles;
    engine::Ref<engine::GameObject> m_trailRamp;
    engine::Ref<SkyboxLightingController> m_SkyboxLightingController;
    bool m_isFisting = false;
    engine::Ref<engine::PlayableDirector> m_cutscene;
    bool m_IsListenerAdded = false;
    engine::Ref<engine::AnimatorController> m_savedAnimator;
    std::unique_ptr<Tovo::DAO::SoundDataBase> m_PlayerSoundDataBase;
    std::unique_ptr<Tovo::DAO::SoundDataBase> m_SkateParkMusicDataBase;
    engine::Ref<engine::AnimatorController> m_newAnimator;
    engine::Ref<Tovo::DAO::SoundDataBase> m_NewPlayerSoundDataBase;
    engine::Ref<Tovo::DAO::SoundDataBase> m_NewMusicDataBase;
    float m_TimeChangeScaleShoot = 0.2f;
    float m_TimeChangeScaleMid = 0.4f;
    SkateParkTutorialPhase m_TutorialPhase = SkateParkTutorialPhase::Step0;

    using Self = SkateParkBonusRules;
    Subscription<engine::Collision> m_front{TovoEvent::CollisionEvents::Front,
                                            Callback<engine::Collision>::Bind<&Self::OnCharacterFrontCollision>(this)};
    Subscription<engine::Collision> m_side{TovoEvent::CollisionEvents::Side,
                                           Callback<engine::Collision>::Bind<&Self::OnCharacterSideCollision>(this)};
    Subscription<engine::GameObject*> m_grounded{TovoEvent::CharacterEvents::Grounded,
                                                 Callback<engine::GameObject*>::Bind<&Self::OnCharacterGrounded>(this)};
    Subscription<> m_movedLeft{TovoEvent::CharacterEvents::MovedLeft, Callback<>::Bind<&Self::OnMovedLeft>(this)};
    Subscription<> m_movedRight{TovoEvent::CharacterEvents::MovedRight, Callback<>::Bind<&Self::OnMovedRight>(this)};
    Subscription<> m_crouched{TovoEvent::CharacterEvents::Crouched, Callback<>::Bind<&Self::OnCharacterCrouched>(this)};
    Subscription<> m_jumped{TovoEvent::CharacterEvents::Jumped, Callback<>::Bind<&Self::OnCharacterJumped>(this)};
    Subscription<SkateParkTutorialPhase> m_phaseStarted{
        TovoEvent::TutorialEvents::SkateParkPhaseStarted,
        Callback<SkateParkTutorialPhase>::Bind<&Self::OnTutorialPhaseStart>(this)};
};
