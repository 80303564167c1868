#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/animator_ik_receiver.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace ZK {

// Turns the head towards a target through the animator's look-at IK, with a weight that can be
// blended over time. The weight is mirrored into an animator float.
class CharacterIKHeadLook : public engine::Component, public engine::IAnimatorIKReceiver {
    ENGINE_COMPONENT(CharacterIKHeadLook)
public:
    static void Describe(engine::TypeBuilder<CharacterIKHeadLook>& type);

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;

    // Blends the weight to `target` over `time` seconds of game time, unless new blends are
    // locked; earlier blends keep running, and the one that ends last leaves its target.
    void LerpWeight(float target, float time);

    float weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }
    engine::GameObject* lookAtRoot() const { return m_lookAtRoot.Get(); }
    void SetLookAtRoot(engine::GameObject* root) { m_lookAtRoot = root; }
    int parameterHash() const { return m_parameterHash; }
    void SetParameterHash(int hash) { m_parameterHash = hash; }
    bool lockNewIntepolation() const { return m_lockNewInterpolation; }
    void SetLockNewIntepolation(bool locked) { m_lockNewInterpolation = locked; }

private:
    engine::Routine Blend(float target, float time);

    engine::Ref<engine::Animator> m_animator;
    float m_weight = 0.0f;
    engine::Ref<engine::GameObject> m_lookAtRoot;
    int m_parameterHash = 0;
    bool m_lockNewInterpolation = false;
};

}  // namespace ZK
