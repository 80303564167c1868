/*
 * Turns gameplay calls into writes on a model's animator, so callers need no parameter name or
 * hash. A typical write takes one path: animator() finds the rig, Hash() looks the parameter up in
 * a table shared by the whole world, and the setter for its type runs; without a rig the call ends
 * early. The table is filled by whichever armature asks first, in Awake or on an earlier write,
 * and is only read after that. Most state lives in the animator itself, while the armature keeps
 * the velocities, the ground state and the intro callback. Rebinding saves the animator's state,
 * rebuilds its bindings and puts the state back.
 */
#include "character/armature/character_armature.h"

#include <cmath>
#include <utility>

#include "character/armature/animator_parameter_info.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"

namespace ZK {
namespace {

using engine::AnimatorParameterType;
using P = ArmatureParameter;

// Seconds of damping for the forward and strafe floats; a larger value makes the rig follow a
// change of speed more slowly.
constexpr float kVelocityDampTime = 0.1f;
constexpr float kPreRunDelay = 0.01f;

}  // namespace

// Ties each set-up field to the name it is registered under. The velocities, the ground state, the
// intro callback and the table pointer are left out because they are runtime state that starts
// afresh with each armature.
void CharacterArmature::Describe(engine::TypeBuilder<CharacterArmature>& type) {
    type.Field("m_animator", &CharacterArmature::m_animator)
        .Field("m_bodyBones", &CharacterArmature::m_bodyBones)
        .Field("forwardVelocityProperty", &CharacterArmature::forwardVelocityProperty)
        .Field("strafeVelocityProperty", &CharacterArmature::strafeVelocityProperty)
        .Field("strafeVelocityNormalizedProperty", &CharacterArmature::strafeVelocityNormalizedProperty)
        .Field("verticalVelocityProperty", &CharacterArmature::verticalVelocityProperty)
        .Field("verticalPoseProperty", &CharacterArmature::verticalPoseProperty)
        .Field("groundedProperty", &CharacterArmature::groundedProperty)
        .Field("crashProperty", &CharacterArmature::crashProperty)
        .Field("introTypeProperty", &CharacterArmature::introTypeProperty)
        .Field("animationIdProperty", &CharacterArmature::animationIdProperty)
        .Field("laneSwitchProperty", &CharacterArmature::laneSwitchProperty)
        .Field("gameOverProperty", &CharacterArmature::gameOverProperty)
        .Field("sideCrashProperty", &CharacterArmature::sideCrashProperty)
        .Field("forwardCrashProperty", &CharacterArmature::forwardCrashProperty)
        .Field("balanceTiltProperty", &CharacterArmature::balanceTiltProperty)
        .Field("balanceProperty", &CharacterArmature::balanceProperty)
        .Field("doubleRewardProperty", &CharacterArmature::doubleRewardProperty)
        .Field("doubleRewardStartProperty", &CharacterArmature::doubleRewardStartProperty)
        .Field("jetpackStateProperty", &CharacterArmature::jetpackStateProperty)
        .Field("stunnedProperty", &CharacterArmature::stunnedProperty)
        .Field("multiplayerPositionProperty", &CharacterArmature::multiplayerPositionProperty)
        .Field("jumpSkateProperty", &CharacterArmature::jumpSkateProperty)
        .Field("EnterRampProperty", &CharacterArmature::EnterRampProperty)
        .Field("CurrentLaneProperty", &CharacterArmature::CurrentLaneProperty)
        .Field("LastLaneProperty", &CharacterArmature::LastLaneProperty)
        .Field("skateFistProperty", &CharacterArmature::skateFistProperty)
        .Field("FistIdProperty", &CharacterArmature::FistIdProperty)
        .Field("CustomJumpProperty", &CharacterArmature::CustomJumpProperty)
        .Field("SkateIntroProperty", &CharacterArmature::SkateIntroProperty)
        .Field("m_randomJumpCount", &CharacterArmature::m_randomJumpCount)
        .Field("m_randomLaneSwitchMin", &CharacterArmature::m_randomLaneSwitchMin)
        .Field("m_randomLaneSwitchMax", &CharacterArmature::m_randomLaneSwitchMax)
        .Field("m_randomSlideCount", &CharacterArmature::m_randomSlideCount)
        .Field("m_maxLaneSwitchVelocity", &CharacterArmature::m_maxLaneSwitchVelocity)
        .Field("m_randomSkateJump", &CharacterArmature::m_randomSkateJump)
        .Field("m_randomSkateFist", &CharacterArmature::m_randomSkateFist);
}

// The first armature of the world names the parameters for all of them.
void CharacterArmature::Awake() { hashes(); }

// Gives the world's shared table, filling it on the first call. Once the flag is set, the name
// fields of later armatures are not read, so their animators must use the same parameter names as
// the first one.
const ArmatureParameterHashes& CharacterArmature::hashes() {
    // The pointer is kept so that the many writes per frame skip the service lookup.
    if (!m_hashes) m_hashes = &gameObject().world().services().Get<ArmatureParameterHashes>();
    if (m_hashes->m_setHashesFlag) return *m_hashes;
    // The order must match ArmatureParameter, since the enum value is the index: IntroType is 7,
    // and introTypeProperty stands at names[7]. The compiler does not check this. A parameter
    // added to the enum but not here would leave a null pointer at the end, which the loop below
    // would dereference.
    const std::string* const names[kArmatureParameterCount] = {
        &forwardVelocityProperty, &strafeVelocityProperty, &strafeVelocityNormalizedProperty,
        &verticalVelocityProperty, &verticalPoseProperty, &groundedProperty, &crashProperty, &introTypeProperty,
        &animationIdProperty, &laneSwitchProperty, &gameOverProperty, &sideCrashProperty, &forwardCrashProperty,
        &balanceTiltProperty, &balanceProperty, &doubleRewardProperty, &doubleRewardStartProperty,
        &jetpackStateProperty, &stunnedProperty, &multiplayerPositionProperty, &jumpSkateProperty,
        &EnterRampProperty, &CurrentLaneProperty, &LastLaneProperty, &skateFistProperty, &FistIdProperty,
        &CustomJumpProperty, &SkateIntroProperty};
    for (std::size_t i = 0; i < kArmatureParameterCount; ++i) {
        m_hashes->hashes[i] = engine::Animator::StringToHash(*names[i]);
    }
    // Set after the loop, so the flag stands for a table that is completely filled.
    m_hashes->m_setHashesFlag = true;
    return *m_hashes;
}

// A rig that is found is kept; while none is found, the lookup runs again on each call, so an
// animator added later is still picked up.
engine::Animator* CharacterArmature::animator() {
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
    return m_animator.Get();
}

// ---- Movement state -------------------------------------------------------------------------

void CharacterArmature::SetMovementLocalVelocity(const engine::Vector3& velocity) {
    // Kept before the rig is checked, so movementLocalVelocity() gives the latest value even
    // without an animator.
    m_movementLocalVelocity = velocity;
    engine::Animator* const rig = animator();
    if (!rig) return;
    const float delta = engine::Time::deltaTime();
    const int forward = Hash(P::ForwardVelocity);
    // GetFloat gives the damped value reached so far, not the target, so the write goes on with
    // each call until the two are equal. Going from 0 to 10, one call covers just part of the way,
    // and the next still sees a difference and moves it further. The caller therefore has to keep
    // calling every frame.
    if (velocity.z != rig->GetFloat(forward)) rig->SetFloat(forward, velocity.z, kVelocityDampTime, delta);
    const int strafe = Hash(P::StrafeVelocity);
    if (velocity.x != rig->GetFloat(strafe)) rig->SetFloat(strafe, velocity.x, kVelocityDampTime, delta);
    // A rig that is never given a lane-switch speed (the chaser) writes 0 rather than NaN.
    const float normalized = m_maxLaneSwitchVelocity != 0.0f ? std::abs(velocity.x / m_maxLaneSwitchVelocity) : 0.0f;
    const int strafeNormalized = Hash(P::StrafeVelocityNormalized);
    // Written without damping. With a maximum of 12, an x of -6 gives 0.5: the direction is lost
    // here and is carried by the strafe float alone.
    if (normalized != rig->GetFloat(strafeNormalized)) rig->SetFloat(strafeNormalized, normalized);
    const int vertical = Hash(P::VerticalVelocity);
    if (velocity.y != rig->GetFloat(vertical)) rig->SetFloat(vertical, velocity.y);
}

// The comparison is with the kept value, not with the last one passed in, so many tiny changes in
// one direction add up until they are large enough to be kept.
void CharacterArmature::SetTurnLocalVelocity(const engine::Vector3& velocity) {
    if (!engine::Approximately(velocity, m_turnLocalVelocity)) m_turnLocalVelocity = velocity;
}

// Compares with the kept field rather than the animator, which saves a read. The field starts at
// 0, so a first call with 0 writes nothing and the animator stays at its own default.
void CharacterArmature::SetGroundState(const float state) {
    if (state == m_groundState) return;
    m_groundState = state;
    if (engine::Animator* const rig = animator()) rig->SetFloat(Hash(P::Grounded), state);
}

float CharacterArmature::verticalPose() {
    engine::Animator* const rig = animator();
    return rig ? rig->GetFloat(Hash(P::VerticalPose)) : 0.0f;
}

void CharacterArmature::SetVerticalPose(const float pose) {
    if (engine::Animator* const rig = animator()) rig->SetFloat(Hash(P::VerticalPose), pose);
}

// ---- Intro and body parts -------------------------------------------------------------------

void CharacterArmature::BeginIntroAnimation() { SetIntroType(1); }

// The callback is not run here; it waits for OnIntroAnimationEnded. Passing no callback also drops
// one kept earlier, so the end of the intro then runs nothing.
void CharacterArmature::EndIntroAnimation(std::optional<Callback<>> callback) {
    SetIntroType(0);
    m_introEndCallback = std::move(callback);
}

void CharacterArmature::OnIntroAnimationEnded() {
    // Forgotten before it runs: the callback may keep a new one.
    const std::optional<Callback<>> callback = std::exchange(m_introEndCallback, std::nullopt);
    if (callback) (*callback)();
}

// The loop does not stop at the first match, so a later entry overrides an earlier one: for the
// keys A, B, A, asking for A gives the third entry. The pointer leads into m_bodyBones and is
// valid only as long as that list is not changed.
const ArmatureKeyRoot* CharacterArmature::GetBodyPartRoot(std::string_view bodyPartKey) const {
    const ArmatureKeyRoot* found = nullptr;
    for (const ArmatureKeyRoot& entry : m_bodyBones) {
        if (entry.keyName == bodyPartKey) found = &entry;
    }
    return found;
}

// The base armature has no attachments to offer; a derived class can override this.
engine::GameObject* CharacterArmature::GetAttachment(std::string_view /*attachmentId*/) const { return nullptr; }

// ---- Parameters -----------------------------------------------------------------------------

int CharacterArmature::animationId() {
    engine::Animator* const rig = animator();
    return rig ? rig->GetInteger(Hash(P::AnimationId)) : 0;
}
void CharacterArmature::SetAnimationId(const int id) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::AnimationId), id);
}
int CharacterArmature::introType() {
    engine::Animator* const rig = animator();
    return rig ? rig->GetInteger(Hash(P::IntroType)) : 0;
}
// BeginIntroAnimation writes 1 through this and EndIntroAnimation writes 0; other values pass
// through unchecked.
void CharacterArmature::SetIntroType(const int type) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::IntroType), type);
}
int CharacterArmature::skateJumpId() {
    engine::Animator* const rig = animator();
    return rig ? rig->GetInteger(Hash(P::JumpSkate)) : 0;
}
void CharacterArmature::SetSkateJumpId(const int id) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::JumpSkate), id);
}
bool CharacterArmature::SkateFist() {
    engine::Animator* const rig = animator();
    // The null check comes first, so a missing rig reads as false and is never dereferenced.
    return rig && rig->GetBool(Hash(P::SkateFist));
}
void CharacterArmature::SetSkateFist(const bool value) {
    if (engine::Animator* const rig = animator()) rig->SetBool(Hash(P::SkateFist), value);
}
int CharacterArmature::SkateFistId() {
    engine::Animator* const rig = animator();
    return rig ? rig->GetInteger(Hash(P::FistId)) : 0;
}
void CharacterArmature::SetSkateFistId(const int id) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::FistId), id);
}
// A trigger has no false value to write, so false leaves the animator untouched and does not
// cancel a trigger already set.
void CharacterArmature::SetCustomJump(const bool value) {
    engine::Animator* const rig = animator();
    if (rig && value) rig->SetTrigger(Hash(P::CustomJump));
}

void CharacterArmature::CopyFromAnimationState(CharacterArmature& armature) {
    engine::Animator* const rig = animator();
    engine::Animator* const other = armature.animator();
    if (!rig || !other) return;
    // The other animator's list drives the copy, so a parameter that only this rig has keeps its
    // value.
    for (const engine::AnimatorParameter& parameter : other->parameters()) {
        const int id = parameter.nameHash;
        switch (parameter.type) {
            case AnimatorParameterType::Float: rig->SetFloat(id, other->GetFloat(id)); break;
            case AnimatorParameterType::Int: rig->SetInteger(id, other->GetInteger(id)); break;
            case AnimatorParameterType::Bool: rig->SetBool(id, other->GetBool(id)); break;
            // A trigger is a one-time event rather than a lasting value, so there is nothing to
            // carry over.
            case AnimatorParameterType::Trigger: break;
        }
    }
}

// Both impact values go in before the trigger, so a transition that it starts finds the values of
// this crash and not those of the last one.
void CharacterArmature::Crash(const float sideImpact, const float forwardImpact) {
    engine::Animator* const rig = animator();
    if (!rig) return;
    rig->SetFloat(Hash(P::SideCrash), sideImpact);
    rig->SetFloat(Hash(P::ForwardCrash), forwardImpact);
    rig->SetTrigger(Hash(P::Crash));
}

// Clears the two impact values only; the crash trigger is not touched.
void CharacterArmature::ResetCrashState() {
    engine::Animator* const rig = animator();
    if (!rig) return;
    rig->SetFloat(Hash(P::SideCrash), 0.0f);
    rig->SetFloat(Hash(P::ForwardCrash), 0.0f);
}

// Sad (2), record (1) and neither (0) share one integer, so starting one replaces the other. This
// is also why StopRecordAnimation can simply call StopSadAnimation.
void CharacterArmature::PlaySadAnimation() {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::GameOver), 2);
}
void CharacterArmature::StopSadAnimation() {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::GameOver), 0);
}
void CharacterArmature::PlayRecordAnimation() {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::GameOver), 1);
}
void CharacterArmature::StopRecordAnimation() { StopSadAnimation(); }

void CharacterArmature::PlayDoubleRewardAnimation() {
    engine::Animator* const rig = animator();
    if (!rig) return;
    // The bool is set ahead of the trigger so that both conditions hold when the transition is
    // evaluated.
    rig->SetBool(Hash(P::DoubleRewardStart), true);
    rig->SetTrigger(Hash(P::DoubleReward));
}

void CharacterArmature::Stun(const bool value) {
    if (engine::Animator* const rig = animator()) rig->SetBool(Hash(P::Stunned), value);
}

// Jumps straight to a state by the hash of its name, without going through the parameter table or
// waiting for a transition.
void CharacterArmature::PlayState(std::string_view stateName) {
    if (engine::Animator* const rig = animator()) {
        rig->Play(engine::Animator::StringToHash(stateName), engine::Animator::kAnyLayer);
    }
}

void CharacterArmature::PlayMultiplayerIdle() { PlayState(CharacterTexts::kMultiplayerIdle); }
void CharacterArmature::PlayMultiplayerIdlePreRun() {
    // Returns at once; the state is played later, when the bound callback runs.
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind<&CharacterArmature::PlayPreRunState>(this), kPreRunDelay);
}
void CharacterArmature::PlayBuyBootsAnimation() { PlayState(CharacterTexts::kBuyBoots); }
void CharacterArmature::PlayBuyChestAnimation() { PlayState(CharacterTexts::kBuyChest); }
void CharacterArmature::PlayBuyLegsAnimation() { PlayState(CharacterTexts::kBuyLegs); }
void CharacterArmature::PlayMissionCompletedAnimation() { PlayState(CharacterTexts::kMissionCompleted); }

void CharacterArmature::PlayMultiplayerPositionAnimation(const int position) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::MultiplayerPosition), position);
}

// The world's Range gives the lower bound when the range is empty.
void CharacterArmature::SetRandomJump() { SetAnimationId(gameObject().world().random().Range(0, m_randomJumpCount)); }
// Only picks the variant, in the same integer that jumps and slides use, so the last pick of the
// three wins. PlayLaneSwitchAnimation fires the trigger separately.
void CharacterArmature::SetRandomLaneSwitch() {
    SetAnimationId(gameObject().world().random().Range(m_randomLaneSwitchMin, m_randomLaneSwitchMax));
}
void CharacterArmature::PlayLaneSwitchAnimation() {
    if (engine::Animator* const rig = animator()) rig->SetTrigger(Hash(P::LaneSwitch));
}
// Slide variants start at 1, unlike jumps, which start at 0: a slide count of 0 or 1 gives 1,
// while a jump count of 0 gives 0.
void CharacterArmature::SetRandomSlide() { SetAnimationId(gameObject().world().random().Range(1, m_randomSlideCount)); }
void CharacterArmature::PlayIntroSkateAnimation() {
    if (engine::Animator* const rig = animator()) rig->SetTrigger(Hash(P::SkateIntro));
}
void CharacterArmature::SetJetpackState(const int value) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::JetpackState), value);
}

// Can be called repeatedly while balancing to update the tilt, as setting the bool again changes
// nothing.
void CharacterArmature::Balance(const float balanceTilt) {
    engine::Animator* const rig = animator();
    if (!rig) return;
    rig->SetBool(Hash(P::Balance), true);
    rig->SetFloat(Hash(P::BalanceTilt), balanceTilt);
}

// The last tilt stays in the animator; it is replaced by the next Balance call.
void CharacterArmature::ResetBalanceState() {
    if (engine::Animator* const rig = animator()) rig->SetBool(Hash(P::Balance), false);
}
void CharacterArmature::SetSkateRandomJump() { SetSkateJumpId(gameObject().world().random().Range(0, m_randomSkateJump)); }
void CharacterArmature::SetSkateRandomFist() { SetSkateFistId(gameObject().world().random().Range(0, m_randomSkateFist)); }
void CharacterArmature::SetCurrentLane(const int lane) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::CurrentLane), lane);
}
void CharacterArmature::SetLastLane(const int lane) {
    if (engine::Animator* const rig = animator()) rig->SetInteger(Hash(P::LastLane), lane);
}
void CharacterArmature::OnEnterRamp() {
    if (engine::Animator* const rig = animator()) rig->SetTrigger(Hash(P::EnterRamp));
}

// ---- Rebinding ------------------------------------------------------------------------------

void CharacterArmature::RebindAnimatorBonesPreservingState() {
    engine::Animator* const rig = animator();
    if (!rig) return;
    // Rebind resets the animator, so everything to be kept is copied out first. Each entry fills
    // only the member that matches its type, and the restore below reads the same one.
    std::vector<AnimatorParameterInfo> parameters;
    for (const engine::AnimatorParameter& parameter : rig->parameters()) {
        AnimatorParameterInfo& info = parameters.emplace_back();
        info.hash = parameter.nameHash;
        info.type = parameter.type;
        switch (parameter.type) {
            case AnimatorParameterType::Float: info.f = rig->GetFloat(info.hash); break;
            case AnimatorParameterType::Int: info.i = rig->GetInteger(info.hash); break;
            case AnimatorParameterType::Bool: info.b = rig->GetBool(info.hash); break;
            case AnimatorParameterType::Trigger: break;
        }
    }
    // One pair per layer, its weight and the hash of its current state; the position in the list
    // is the layer index.
    std::vector<std::pair<float, int>> layers;
    for (int layer = 0; layer < rig->layerCount(); ++layer) {
        layers.emplace_back(rig->GetLayerWeight(layer), rig->GetCurrentAnimatorStateInfo(layer).shortNameHash);
    }
    rig->Rebind();
    // Parameters go back before the states are played, so the restored states do not start out
    // with default values.
    for (const AnimatorParameterInfo& info : parameters) {
        switch (info.type) {
            case AnimatorParameterType::Float: rig->SetFloat(info.hash, info.f); break;
            case AnimatorParameterType::Int: rig->SetInteger(info.hash, info.i); break;
            case AnimatorParameterType::Bool: rig->SetBool(info.hash, info.b); break;
            case AnimatorParameterType::Trigger: break;
        }
    }
    for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
        rig->SetLayerWeight(layer, layers[static_cast<std::size_t>(layer)].first);
        // The state was read from this very layer, so it is played there and not on any layer that
        // happens to have a state of that name.
        rig->Play(layers[static_cast<std::size_t>(layer)].second, layer);
    }
}

}  // namespace ZK
