/*
 * Binds a skinned mesh to an armature's skeleton by asking its animator for humanoid bones.
 * Describe registers the two handlers under CharacterTexts message names; the attach handler sets
 * the root bone and then fills the bone list, both resolved through the same animator. The
 * handlers and ApplyBoneData work on the renderer held in m_SkinnedMeshRenderer and do nothing
 * while it is empty.
 */
#include "character/attachment/human_skinned_mesh_attachment.h"

#include "character/armature/character_armature.h"
#include "character/character_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/ref_codec.h"

namespace ZK::Attachment {

void HumanSkinnedMeshAttachment::Describe(engine::TypeBuilder<HumanSkinnedMeshAttachment>& type) {
    type.Field("m_boneRoot", &HumanSkinnedMeshAttachment::m_boneRoot)
        .Field("m_boneData", &HumanSkinnedMeshAttachment::m_boneData)
        .Field("m_SkinnedMeshRenderer", &HumanSkinnedMeshAttachment::m_SkinnedMeshRenderer)
        .Method(std::string(CharacterTexts::kAttachmentAttached), &HumanSkinnedMeshAttachment::OnCharacterAttachmentAttached)
        .Method(std::string(CharacterTexts::kAttachmentDettached), &HumanSkinnedMeshAttachment::OnCharacterAttachmentDettached);
}

void HumanSkinnedMeshAttachment::Awake() {
    // A renderer assigned beforehand is kept, so the mesh may sit on another object.
    if (!m_SkinnedMeshRenderer.Get()) m_SkinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
}

engine::Transform* HumanSkinnedMeshAttachment::FindRootBone(CharacterArmature& armature) {
    engine::Animator* const animator = armature.animator();
    return animator ? animator->GetBoneTransform(m_boneRoot) : nullptr;
}

void HumanSkinnedMeshAttachment::ApplyBoneData(CharacterArmature& armature) {
    if (engine::Animator* const animator = armature.animator()) ApplyBoneData(*animator, armature.transform());
}

void HumanSkinnedMeshAttachment::ApplyBoneData(engine::Animator& animator, engine::Transform& /*root*/) {
    engine::SkinnedMeshRenderer* const target = m_SkinnedMeshRenderer.Get();
    if (!target) return;
    std::vector<engine::Transform*> bones;
    bones.reserve(m_boneData.size());
    // A bone the animator cannot resolve still takes its place as null, because skin weights
    // address bones by index: with {Hips, Spine, Head} and no Spine, Head must stay at index 2.
    for (const engine::HumanBodyBones bone : m_boneData) bones.push_back(animator.GetBoneTransform(bone));
    target->SetBones(bones);
}

void HumanSkinnedMeshAttachment::OnCharacterAttachmentAttached(CharacterArmature* armature) {
    engine::SkinnedMeshRenderer* const target = m_SkinnedMeshRenderer.Get();
    if (!armature || !target) return;
    // Without an animator the root bone becomes null here, while ApplyBoneData leaves the bone
    // list untouched.
    target->SetRootBone(FindRootBone(*armature));
    ApplyBoneData(*armature);
}

void HumanSkinnedMeshAttachment::OnCharacterAttachmentDettached(CharacterArmature* /*armature*/) {
    if (engine::SkinnedMeshRenderer* const target = m_SkinnedMeshRenderer.Get()) target->SetRootBone(nullptr);
}

}  // namespace ZK::Attachment
