#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Sets an int animator parameter of the wearer while its attachment is worn (0 after it is
// detached); a hash of 0 means none.
class AnimatedParamAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(AnimatedParamAttachment, "ZK.Attachment.AnimatedParamAttachment")
public:
    static void Describe(engine::TypeBuilder<AnimatedParamAttachment>& type);

    void OnCharacterAttachmentAttached(CharacterArmature* armature);
    void OnCharacterAttachmentDettached(CharacterArmature* armature);

    int animatorParameterHash() const { return m_animatorParameterHash; }
    void SetAnimatorParameter(int hash, int value) {
        m_animatorParameterHash = hash;
        m_animatorParameterValue = value;
    }

private:
    void Write(CharacterArmature* armature, int value) const;

    int m_animatorParameterHash = 0;
    int m_animatorParameterValue = 0;
};

}  // namespace ZK::Attachment
