#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/armature/armature_key_root.h"
#include "character/armature/armature_parameter.h"
#include "character/character_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "foundation/events/callback.h"

namespace ZK {

// The rig component of every character model: it owns the model's animator and is the only
// code that knows its parameter names. Callers set velocities, crash, stun, play poses and
// named states through it; every write goes by the name hashes of the world's first armature.
// It also lists the model's body-part roots by key and can rebind the animator to a changed
// bone hierarchy without losing the animation state.
//
// Without an animator every operation does nothing (reads give 0).
class CharacterArmature : public engine::Component {
    ENGINE_COMPONENT(CharacterArmature)
public:
    static void Describe(engine::TypeBuilder<CharacterArmature>& type);

    void Awake() override;

    // The rig's animator: the one set, else the animator on this object, looked up once.
    engine::Animator* animator();
    void SetAnimator(engine::Animator* animator) { m_animator = animator; }

    // Per-frame movement state. The velocity's z (forward) and x (strafe) are damped towards
    // over 0.1 s of game time; the normalised strafe |x / maxLaneSwitchVelocity| and y are
    // written as they are; each only when it differs from the animator's present value.
    virtual const engine::Vector3& movementLocalVelocity() const { return m_movementLocalVelocity; }
    virtual void SetMovementLocalVelocity(const engine::Vector3& velocity);
    // Kept only (never sent to the animator), when it moves by at least 1e-5.
    virtual const engine::Vector3& turnLocalVelocity() const { return m_turnLocalVelocity; }
    virtual void SetTurnLocalVelocity(const engine::Vector3& velocity);
    // Written to the grounded float when it changes.
    virtual float groundState() const { return m_groundState; }
    virtual void SetGroundState(float state);
    // Read from and written to the animator every time.
    virtual float verticalPose();
    virtual void SetVerticalPose(float pose);

    virtual void BeginIntroAnimation();
    // Lets the animator leave its intro and keeps `callback` (replacing a kept one) for the end.
    virtual void EndIntroAnimation(std::optional<Callback<>> callback);
    // Runs the kept callback once, then forgets it.
    virtual void OnIntroAnimationEnded();
    // The last body-part root whose key equals `bodyPartKey`, or null.
    virtual const ArmatureKeyRoot* GetBodyPartRoot(std::string_view bodyPartKey) const;
    virtual engine::GameObject* GetAttachment(std::string_view attachmentId) const;

    float maxLaneSwitchVelocity() const { return m_maxLaneSwitchVelocity; }
    virtual void SetMaxLaneSwitchVelocity(float velocity) { m_maxLaneSwitchVelocity = velocity; }
    int randomLaneSwitchMin() const { return m_randomLaneSwitchMin; }
    int randomLaneSwitchMax() const { return m_randomLaneSwitchMax; }

    int animationId();
    void SetAnimationId(int id);
    int introType();
    void SetIntroType(int type);
    int skateJumpId();
    void SetSkateJumpId(int id);
    bool SkateFist();
    void SetSkateFist(bool value);
    int SkateFistId();
    void SetSkateFistId(int id);
    // True fires the custom-jump trigger; false does nothing.
    void SetCustomJump(bool value);

    // Copies every bool, float and int parameter of the other armature's animator into this one
    // by name hash; triggers and the kept movement state are not copied.
    void CopyFromAnimationState(CharacterArmature& armature);
    virtual void Crash(float sideImpact, float forwardImpact);
    virtual void ResetCrashState();
    void PlaySadAnimation();
    void StopSadAnimation();
    void PlayRecordAnimation();
    void StopRecordAnimation();
    void PlayDoubleRewardAnimation();
    void Stun(bool value);
    void PlayMultiplayerIdle();
    // Plays "MultiplayerIdle_PreRun" after 0.01 s of game time.
    void PlayMultiplayerIdlePreRun();
    void PlayBuyBootsAnimation();
    void PlayBuyChestAnimation();
    void PlayBuyLegsAnimation();
    void PlayMissionCompletedAnimation();
    void PlayMultiplayerPositionAnimation(int position);
    // Random variants from the world's stream; a count not above its lower bound gives the
    // lower bound.
    virtual void SetRandomJump();
    virtual void SetRandomLaneSwitch();
    virtual void PlayLaneSwitchAnimation();
    virtual void SetRandomSlide();
    void PlayIntroSkateAnimation();
    void SetJetpackState(int value);
    void Balance(float balanceTilt);
    void ResetBalanceState();
    void SetSkateRandomJump();
    void SetSkateRandomFist();
    void SetCurrentLane(int lane);
    void SetLastLane(int lane);
    void OnEnterRamp();
    // Rebinds the animator to the bones now under the model and puts back every float, int and
    // bool parameter, every layer weight and every layer's state (from its start); triggers are
    // lost.
    void RebindAnimatorBonesPreservingState();

    // The hashes this armature writes (its world's first armature's names).
    const ArmatureParameterHashes& hashes();

private:
    int Hash(ArmatureParameter parameter) { return hashes()[parameter]; }
    void PlayState(std::string_view stateName);
    void PlayPreRunState() { PlayState(CharacterTexts::kMultiplayerIdlePreRun); }

    engine::Ref<engine::Animator> m_animator;
    std::vector<ArmatureKeyRoot> m_bodyBones;
    std::string forwardVelocityProperty;
    std::string strafeVelocityProperty;
    std::string strafeVelocityNormalizedProperty;
    std::string verticalVelocityProperty;
    std::string verticalPoseProperty;
    std::string groundedProperty;
    std::string crashProperty;
    std::string introTypeProperty;
    std::string animationIdProperty;
    std::string laneSwitchProperty;
    std::string gameOverProperty;
    std::string sideCrashProperty;
    std::string forwardCrashProperty;
    std::string balanceTiltProperty;
    std::string balanceProperty;
    std::string doubleRewardProperty;
    std::string doubleRewardStartProperty;
    std::string jetpackStateProperty;
    std::string stunnedProperty;
    std::string multiplayerPositionProperty;
    std::string jumpSkateProperty;
    std::string EnterRampProperty;
    std::string CurrentLaneProperty;
    std::string LastLaneProperty;
    std::string skateFistProperty;
    std::string FistIdProperty;
    std::string CustomJumpProperty;
    std::string SkateIntroProperty;
    int m_randomJumpCount = 0;
    int m_randomLaneSwitchMin = 0;
    int m_randomLaneSwitchMax = 0;
    int m_randomSlideCount = 0;
    float m_maxLaneSwitchVelocity = 0.0f;
    int m_randomSkateJump = 0;
    int m_randomSkateFist = 0;
    engine::Vector3 m_movementLocalVelocity{0.0f};
    engine::Vector3 m_turnLocalVelocity{0.0f};
    float m_groundState = 0.0f;
    std::optional<Callback<>> m_introEndCallback;
    ArmatureParameterHashes* m_hashes = nullptr;  // the world's table, found once
};

}  // namespace ZK
