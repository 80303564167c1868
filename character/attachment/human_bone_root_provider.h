#pragma once

#include "character/attachment/attachment_bone_root_provider.h"
#include "engine/animation/human_body_bones.h"
#include "engine/core/type_registry.h"

namespace ZK::Attachment {

// The armature animator's transform of a humanoid bone.
class HumanBoneRootProvider : public AttachmentBoneRootProvider {
    ENGINE_COMPONENT_NAMED(HumanBoneRootProvider, "ZK.Attachment.HumanBoneRootProvider")
public:
    static void Describe(engine::TypeBuilder<HumanBoneRootProvider>& type) {
        type.Field("m_boneRoot", &HumanBoneRootProvider::m_boneRoot);
    }

    // Null when the armature has no animator or its model lacks the bone.
    engine::Transform* GetRootBone(CharacterArmature& armature) const override;

    engine::HumanBodyBones boneRoot() const { return m_boneRoot; }
    void SetBoneRoot(engine::HumanBodyBones bone) { m_boneRoot = bone; }

private:
    engine::HumanBodyBones m_boneRoot = engine::HumanBodyBones::Hips;
};

}  // namespace ZK::Attachment
