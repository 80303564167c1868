#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "character/attachment/character_attachment.h"
#include "character/attachment/mergeable_bone.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace engine {
class Animator;
}

namespace ZK::Attachment {

// Owns the extra bones an attachment brings: merges them into the armature's skeleton on the
// first attach, takes over the bones of the part it replaces, destroys the bones it owns when
// detached, and rebinds the animator keeping its state after each change.
class ExtraBoneRetargetAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(ExtraBoneRetargetAttachment, "ZK.Attachment.ExtraBoneRetargetAttachment")
public:
    static void Describe(engine::TypeBuilder<ExtraBoneRetargetAttachment>& type);

    void OnCharacterAttachmentAttached(CharacterArmature* armature);
    void OnCharacterAttachmentWillReplace(AttachmentReplacement replacement);
    void OnCharacterAttachmentDettached(CharacterArmature* armature);

    // The armature bone `bone` hangs under: its humanoid bone when set and present, else the
    // armature's transform for an empty name, else the first active transform of that name;
    // null when none.
    engine::Transform* FindBoneRoot(const MergeableBone& bone, CharacterArmature& armature) const;
    // Drops every entry that is gone or whose transform is listed; returns how many.
    int RemoveRetargetBone(std::span<engine::Transform* const> bones);
    // Drops the first entry of that transform.
    bool RemoveRetargetBone(const engine::Transform& bone);
    // Authoring: owns `bone` (adding its MergeableBone when it has none), hung under its present
    // parent by name, or by humanoid id when an animator is given, with its present local pose.
    void AddRetargetBone(engine::Transform& bone);
    void AddRetargetBone(std::span<engine::Transform* const> bones);
    void AddRetargetBone(engine::Animator& animator, engine::Transform& bone);
    // The MergeableBone of the direct child of `root` named `name`, or null.
    static MergeableBone* FindRetargetBoneInDirectChilds(const engine::Transform& root, std::string_view name);

    // Null entries for bones that are gone.
    std::vector<MergeableBone*> retargetBones() const;
    bool merged() const { return m_merged; }

private:
    void Add(engine::Transform& bone, engine::HumanBodyBones parentBone);

    std::vector<engine::Ref<MergeableBone>> m_retargetBones;
    bool m_merged = false;
};

}  // namespace ZK::Attachment
