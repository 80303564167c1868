#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Attaches the attachment on its object to a given armature when it starts.
class SelfAttachOnCreate : public engine::Component {
    ENGINE_COMPONENT_NAMED(SelfAttachOnCreate, "ZK.Attachment.SelfAttachOnCreate")
public:
    static void Describe(engine::TypeBuilder<SelfAttachOnCreate>& type);

    void Start() override;
    void SetArmature(CharacterArmature* armature);

private:
    engine::Ref<CharacterArmature> m_armature;
};

}  // namespace ZK::Attachment
