/*
 * Keeps one look-at weight that setters and coroutine blends write and the animator's IK callback
 * reads. Blends change only the stored number; it reaches the animator at the next IK pass.
 */
#include "character/ik/character_ik_head_look.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace ZK {

void CharacterIKHeadLook::Describe(engine::TypeBuilder<CharacterIKHeadLook>& type) {
    type.Field("m_weight", &CharacterIKHeadLook::m_weight)
        .Field("m_lookAtRoot", &CharacterIKHeadLook::m_lookAtRoot)
        .Field("m_parameterHash", &CharacterIKHeadLook::m_parameterHash)
        .Field("m_lockNewInterpolation", &CharacterIKHeadLook::m_lockNewInterpolation);
}

void CharacterIKHeadLook::Start() { m_animator = GetComponent<engine::Animator>(); }

void CharacterIKHeadLook::LerpWeight(const float target, const float time) {
    // The lock stops new blends only; running ones and SetWeight still change the weight.
    if (m_lockNewInterpolation) return;
    StartCoroutine(Blend(target, time));
}

engine::Routine CharacterIKHeadLook::Blend(const float target, const float time) {
    const float origin = m_weight;
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        // Testing before the division means a time of zero or less sets the target at once and
        // never divides by zero.
        if (t >= time) {
            m_weight = target;
            co_return;
        }
        // From 0.2 to 1.0 over 2 seconds, t = 0.5 gives 0.2 + 0.25 * 0.8 = 0.4.
        m_weight = origin + engine::Mathf::Clamp(t / time, 0.0f, 1.0f) * (target - origin);
        co_await engine::WaitForNextFrame();
    }
}

void CharacterIKHeadLook::OnAnimatorIK(int /*layerIndex*/) {
    engine::Animator* const animator = m_animator.Get();
    if (!animator) return;
    animator->SetFloat(m_parameterHash, m_weight);
    animator->SetLookAtWeight(m_weight);
    // The return comes after both writes, so a weight of zero still reaches the animator.
    if (m_weight == 0.0f) return;
    if (const engine::GameObject* const target = m_lookAtRoot.Get()) animator->SetLookAtPosition(target->transform().position());
}

}  // namespace ZK
