#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

class CharacterAttachment;

// Hides the extra bones of its object's attachment while an attachment of a clashing category
// is worn, and shows them again when it leaves.
class OverlappingBoneDisabler : public engine::Component {
    ENGINE_COMPONENT_NAMED(OverlappingBoneDisabler, "ZK.Attachment.OverlappingBoneDisabler")
public:
    static void Describe(engine::TypeBuilder<OverlappingBoneDisabler>& type);

    void OnCharacterAttachmentAttached(CharacterArmature* armature);
    void OtherCharacterAttachmentAttached(CharacterAttachment* other);
    void OtherCharacterAttachmentDettached(CharacterAttachment* other);

    // True when one of the conflict categories equals the other's category (ordinal).
    bool Clashes(const CharacterAttachment& other) const;
    void SetOverlapConflictCategoryIds(std::vector<std::string> ids) { m_overlapConflictCategoryId = std::move(ids); }

private:
    void ShowBones(bool show) const;

    std::vector<std::string> m_overlapConflictCategoryId;
};

}  // namespace ZK::Attachment
