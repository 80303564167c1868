#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Destroys its object when the attachment on it is detached.
class DestroyOnAttachmentDettach : public engine::Component {
    ENGINE_COMPONENT_NAMED(DestroyOnAttachmentDettach, "ZK.Attachment.DestroyOnAttachmentDettach")
public:
    static void Describe(engine::TypeBuilder<DestroyOnAttachmentDettach>& type);

    void OnCharacterAttachmentDettached(CharacterArmature* armature);
};

}  // namespace ZK::Attachment
