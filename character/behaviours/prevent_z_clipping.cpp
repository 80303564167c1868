/*
 * Adds a corrector component to the animator's object on entry and destroys it on exit; the
 * component itself does the work in between. A slot among the world's services holds the current
 * corrector, so separate behaviours in one world share it.
 */
#include "character/behaviours/prevent_z_clipping.h"

#include "character/behaviours/prevent_z_monobehaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {
WallCorrectorSlot& SlotOf(const engine::Animator& animator) {
    return animator.gameObject().world().services().Get<WallCorrectorSlot>();
}
}  // namespace

void PreventZClipping::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    WallCorrectorSlot& slot = SlotOf(animator);
    engine::World& world = animator.gameObject().world();
    // The slot may hold a corrector from another animator's object, so it is destroyed through the
    // world before the new one takes its place.
    if (PreventZMonobehaviour* const previous = slot.m_monoReference.Get()) world.Destroy(previous);
    auto* const corrector = animator.gameObject().AddComponent<PreventZMonobehaviour>();
    slot.m_monoReference = corrector;
    // The corrector stays idle until this call. A missing bone passes null, and the corrector then
    // moves nothing.
    corrector->Initialize(m_boneReference, m_checkMask, animator.GetBoneTransform(m_boneReference), &animator.transform(),
                          m_checkForward, m_checkBackThreshold);
}

void PreventZClipping::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    WallCorrectorSlot& slot = SlotOf(animator);
    // Destroying the corrector also makes it reset its armature's transformation.
    if (PreventZMonobehaviour* const corrector = slot.m_monoReference.Get()) animator.gameObject().world().Destroy(corrector);
    slot.m_monoReference = nullptr;
}
