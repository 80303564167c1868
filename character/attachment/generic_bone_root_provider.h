#pragma once

#include <string>
#include <string_view>

#include "character/attachment/attachment_bone_root_provider.h"
#include "engine/core/type_registry.h"

namespace ZK::Attachment {

// The bone of a given name under the armature's object.
class GenericBoneRootProvider : public AttachmentBoneRootProvider {
    ENGINE_COMPONENT_NAMED(GenericBoneRootProvider, "ZK.Attachment.GenericBoneRootProvider")
public:
    static void Describe(engine::TypeBuilder<GenericBoneRootProvider>& type) {
        type.Field("m_boneRootName", &GenericBoneRootProvider::m_boneRootName);
    }

    // Null for an empty name; else the first active transform of that name under the armature's
    // object (itself first).
    engine::Transform* GetRootBone(CharacterArmature& armature) const override;

    const std::string& boneRootName() const { return m_boneRootName; }
    void SetBoneRootName(std::string_view name) { m_boneRootName = name; }

private:
    std::string m_boneRootName;
};

}  // namespace ZK::Attachment
