#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Rebinds the skinned mesh renderer on its object to the armature's bones by name when the
// attachment is attached, and clears its root bone when it is detached.
class SkinnedMeshAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(SkinnedMeshAttachment, "ZK.Attachment.SkinnedMeshAttachment")
public:
    static void Describe(engine::TypeBuilder<SkinnedMeshAttachment>& type);

    // The armature's own transform for an empty name; else the first active transform of that
    // name under the armature's object; null when none.
    virtual engine::Transform* FindRootBone(CharacterArmature& armature);
    // Entry i of the renderer's bones := the first active transform under `root` named
    // m_boneData[i], or null.
    void ApplyBoneData(engine::Transform& root);

    void OnCharacterAttachmentAttached(CharacterArmature* armature);
    void OnCharacterAttachmentDettached(CharacterArmature* armature);

    const std::string& boneRootName() const { return m_boneRootName; }
    void SetBoneRootName(std::string_view name) { m_boneRootName = name; }
    const std::vector<std::string>& boneData() const { return m_boneData; }
    void SetBoneData(std::vector<std::string> bones) { m_boneData = std::move(bones); }

private:
    std::string m_boneRootName;
    std::vector<std::string> m_boneData;
};

}  // namespace ZK::Attachment
