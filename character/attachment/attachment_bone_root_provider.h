#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Chooses the bone an attachment hangs under.
class AttachmentBoneRootProvider : public engine::Component {
    ENGINE_COMPONENT_NAMED(AttachmentBoneRootProvider, "ZK.Attachment.AttachmentBoneRootProvider")
public:
    // The bone under the armature's model, or null for none.
    virtual engine::Transform* GetRootBone(CharacterArmature& armature) const = 0;
};

}  // namespace ZK::Attachment
