/*
 * Runs a layer blend as a coroutine and tracks its handle so that a newer blend can stop it.
 * ChangeWeightOverTime starts ChangeWeightAsync with a callback that clears the handle and, if
 * asked, destroys this component but not its object.
 */
#include "character/attachment/animator_layer_weight_changer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace ZK::Attachment {

void AnimatorLayerWeightChanger::ChangeWeightOverTime(engine::Animator& animator, const int layerIndex, const float weight,
                                                      const float duration, const bool destroyOnFinish) {
    if (m_weightChangeRoutine) StopCoroutine(m_weightChangeRoutine);
    m_weightChangeRoutine = {};
    const engine::Coroutine started =
        StartCoroutine(ChangeWeightAsync(animator, layerIndex, weight, duration, [this, destroyOnFinish] {
            m_weightChangeRoutine = {};
            if (destroyOnFinish) gameObject().world().Destroy(this);
        }));
    // A blend of no duration has already ended inside StartCoroutine.
    if (started.IsRunning()) m_weightChangeRoutine = started;
}

engine::Routine AnimatorLayerWeightChanger::ChangeWeightAsync(engine::Animator& animator, const int layerIndex, const float weight,
                                                              const float duration, std::function<void()> callback) {
    // After the first wait only this Ref is used: the animator can be destroyed between frames,
    // and the plain reference would then dangle.
    const engine::Ref<engine::Animator> target = &animator;
    const float start = animator.GetLayerWeight(layerIndex);
    if (duration <= 0.0f) {
        animator.SetLayerWeight(layerIndex, weight);
        callback();
        co_return;
    }
    float progress = 0.0f;
    // With start 0, weight 0.8 and frames of a quarter of the duration, the loop writes 0, 0.2,
    // 0.4 and 0.6; progress then reaches 1 and the exact 0.8 is written below.
    while (progress < 1.0f) {
        engine::Animator* const live = target.Get();
        if (!live) co_return;
        live->SetLayerWeight(layerIndex, start + std::clamp(progress, 0.0f, 1.0f) * (weight - start));
        co_await engine::WaitForNextFrame();
        progress += std::clamp(engine::Time::deltaTime() / duration, 0.0f, 1.0f);
    }
    if (engine::Animator* const live = target.Get()) live->SetLayerWeight(layerIndex, weight);
    // Comes last because the callback may destroy this component.
    callback();
}

}  // namespace ZK::Attachment
