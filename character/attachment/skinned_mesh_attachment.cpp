/*
 * Binds the skinned mesh renderer on the same object to an armature by searching for transforms by
 * name. The attach handler, registered in Describe under a CharacterTexts message name, sets the
 * root bone and then the bone list; the detach handler clears the root bone. The handlers and
 * ApplyBoneData fetch the renderer on each call, and a missing one makes them do nothing.
 */
#include "character/attachment/skinned_mesh_attachment.h"

#include "character/armature/character_armature.h"
#include "character/attachment/find_active_transform.h"
#include "character/character_texts.h"
#include "engine/rendering/skinned_mesh_renderer.h"

namespace ZK::Attachment {

void SkinnedMeshAttachment::Describe(engine::TypeBuilder<SkinnedMeshAttachment>& type) {
    type.Field("m_boneRootName", &SkinnedMeshAttachment::m_boneRootName)
        .Field("m_boneData", &SkinnedMeshAttachment::m_boneData)
        .Method(std::string(CharacterTexts::kAttachmentAttached), &SkinnedMeshAttachment::OnCharacterAttachmentAttached)
        .Method(std::string(CharacterTexts::kAttachmentDettached), &SkinnedMeshAttachment::OnCharacterAttachmentDettached);
}

engine::Transform* SkinnedMeshAttachment::FindRootBone(CharacterArmature& armature) {
    // An empty name means the armature itself here, whereas GenericBoneRootProvider returns null
    // for it.
    if (m_boneRootName.empty()) return &armature.transform();
    return FindActiveTransform(armature.transform(), m_boneRootName);
}

void SkinnedMeshAttachment::ApplyBoneData(engine::Transform& root) {
    auto* const renderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) return;
    std::vector<engine::Transform*> bones;
    bones.reserve(m_boneData.size());
    // A name that is missing or lies in an inactive branch leaves null in its slot, so later
    // indices still match the mesh's weights: {"Hip", "Tail", "Head"} without Tail gives {Hip,
    // null, Head}. Each name costs a new walk from `root`.
    for (const std::string& name : m_boneData) bones.push_back(FindActiveTransform(root, name));
    renderer->SetBones(bones);
}

void SkinnedMeshAttachment::OnCharacterAttachmentAttached(CharacterArmature* armature) {
    auto* const renderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!armature || !renderer) return;
    renderer->SetRootBone(FindRootBone(*armature));
    ApplyBoneData(armature->transform());
}

void SkinnedMeshAttachment::OnCharacterAttachmentDettached(CharacterArmature* /*armature*/) {
    if (auto* const renderer = GetComponent<engine::SkinnedMeshRenderer>()) renderer->SetRootBone(nullptr);
}

}  // namespace ZK::Attachment
