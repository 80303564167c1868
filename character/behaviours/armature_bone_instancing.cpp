/*
 * Lets animation states show a bone prop that is instantiated only when the world's shared
 * reference is empty, and otherwise just switched back on. Both behaviours enter through
 * EnterBoneInstancing, which reads and fills that reference; only ArmatureBoneInstancing has an
 * exit step.
 */
#include "character/behaviours/armature_bone_instancing.h"

#include "character/armature/character_armature.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"

namespace ZK {

namespace {
template <class Behaviour>
engine::Ref<Attachment::MergeableBone>& SharedChildOf(const engine::Animator& animator) {
    return animator.gameObject().world().services().Get<SharedBoneChild<Behaviour>>().child;
}
}  // namespace

Attachment::CharacterAttachment* EnterBoneInstancing(engine::Animator& animator, Attachment::CharacterAttachment* prefab,
                                                     engine::Ref<Attachment::MergeableBone>& child, const bool takeArmatureLayer) {
    // Reuse is tested before the prefab, so an existing bone is shown even by a behaviour that has
    // no template.
    if (Attachment::MergeableBone* const shown = child.Get()) {
        shown->gameObject().SetActive(true);
        return nullptr;
    }
    if (!prefab) return nullptr;
    engine::GameObject* const made = animator.gameObject().world().Instantiate(prefab->gameObject());
    auto* const attachment = made->GetComponent<Attachment::CharacterAttachment>();
    // Without a MergeableBone in the prefab this stays null, and the next entry instantiates
    // again.
    child = made->GetComponentInChildren<Attachment::MergeableBone>();
    if (takeArmatureLayer) ExtensionMethods::SetLayerRecursive(*made, animator.gameObject().layer());
    if (attachment) attachment->StartCoroutine(attachment->AttachFix(animator.GetComponent<CharacterArmature>()));
    return attachment;
}

void ArmatureBoneInstancing::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Null means that the bone was only shown or that there is no template, so the attachment
    // reference from an earlier entry is kept for the exit.
    if (auto* const made = EnterBoneInstancing(animator, m_prefab.Get(), SharedChildOf<ArmatureBoneInstancing>(animator), false)) {
        instance = made;
    }
}

void ArmatureBoneInstancing::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!m_destroyOnExit) return;
    // Set only on the behaviour that created the prop, while the bone below is shared: another
    // behaviour of this class hides the bone without removing the attachment.
    if (Attachment::CharacterAttachment* const attachment = instance.Get()) animator.gameObject().world().Destroy(attachment);
    if (Attachment::MergeableBone* const bone = SharedChildOf<ArmatureBoneInstancing>(animator).Get()) {
        // Only switched off, so the shared reference can still resolve and the next entry takes
        // the reuse path.
        bone->gameObject().SetActive(false);
    }
}

void ArmatureBoneInstancingCoin::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (auto* const made = EnterBoneInstancing(animator, m_prefab.Get(), SharedChildOf<ArmatureBoneInstancingCoin>(animator), true)) {
        instance = made;
    }
}

}  // namespace ZK
