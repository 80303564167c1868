#pragma once

#include <vector>

#include "engine/animation/human_body_bones.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/skinned_mesh_renderer.h"

namespace engine {
class Animator;
}

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Rebinds a skinned mesh renderer to the armature's bones by humanoid bone id when the
// attachment is attached, and clears its root bone when it is detached.
class HumanSkinnedMeshAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(HumanSkinnedMeshAttachment, "ZK.Attachment.HumanSkinnedMeshAttachment")
public:
    static void Describe(engine::TypeBuilder<HumanSkinnedMeshAttachment>& type);

    // Takes the renderer on its object when none is set.
    void Awake() override;

    // The armature animator's transform of m_boneRoot; null without one.
    virtual engine::Transform* FindRootBone(CharacterArmature& armature);
    // Entry i of the renderer's bones := the animator's transform of m_boneData[i], or null.
    void ApplyBoneData(CharacterArmature& armature);
    void ApplyBoneData(engine::Animator& animator, engine::Transform& root);

    void OnCharacterAttachmentAttached(CharacterArmature* armature);
    void OnCharacterAttachmentDettached(CharacterArmature* armature);

    engine::HumanBodyBones boneRoot() const { return m_boneRoot; }
    void SetBoneRoot(engine::HumanBodyBones bone) { m_boneRoot = bone; }
    void SetBoneData(std::vector<engine::HumanBodyBones> bones) { m_boneData = std::move(bones); }
    engine::SkinnedMeshRenderer* renderer() const { return m_SkinnedMeshRenderer.Get(); }

private:
    engine::HumanBodyBones m_boneRoot = engine::HumanBodyBones::Spine;
    std::vector<engine::HumanBodyBones> m_boneData;
    engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedMeshRenderer;
};

}  // namespace ZK::Attachment
