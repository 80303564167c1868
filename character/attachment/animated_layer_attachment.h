#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Blends an animator layer of the wearer in while its attachment is worn and out when it is
// detached, each through a temporary AnimatorLayerWeightChanger on the armature's object.
class AnimatedLayerAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(AnimatedLayerAttachment, "ZK.Attachment.AnimatedLayerAttachment")
public:
    static void Describe(engine::TypeBuilder<AnimatedLayerAttachment>& type);

    void OnCharacterAttachmentAttached(CharacterArmature* armature);
    void OnCharacterAttachmentDettached(CharacterArmature* armature);

    const std::string& animatorLayerName() const { return m_animatorLayerName; }
    void SetAnimatorLayerName(std::string_view name) { m_animatorLayerName = name; }
    void SetAttachBlend(float weight, float duration) {
        m_animatorAttachLayerWeight = weight;
        m_attachTransitionDuration = duration;
    }
    void SetDettachBlend(float weight, float duration) {
        m_animatorDettachLayerWeight = weight;
        m_dettachTransitionDuration = duration;
    }

private:
    // Nothing for an empty name or a layer the armature's animator lacks.
    void Blend(CharacterArmature* armature, float weight, float duration) const;

    std::string m_animatorLayerName;
    float m_animatorAttachLayerWeight = 1.0f;
    float m_animatorDettachLayerWeight = 0.0f;
    float m_attachTransitionDuration = 0.0f;
    float m_dettachTransitionDuration = 0.0f;
};

}  // namespace ZK::Attachment
