/*
 * Turns the attached and detached messages that CharacterAttachment sends to its own object into
 * one integer on the wearer's animator. Describe registers both handlers under those message
 * names, and both go through Write, which does the checks.
 */
#include "character/attachment/animated_param_attachment.h"

#include "character/armature/character_armature.h"
#include "character/character_texts.h"

namespace ZK::Attachment {

void AnimatedParamAttachment::Describe(engine::TypeBuilder<AnimatedParamAttachment>& type) {
    type.Field("m_animatorParameterHash", &AnimatedParamAttachment::m_animatorParameterHash)
        .Field("m_animatorParameterValue", &AnimatedParamAttachment::m_animatorParameterValue)
        .Method(std::string(CharacterTexts::kAttachmentAttached), &AnimatedParamAttachment::OnCharacterAttachmentAttached)
        .Method(std::string(CharacterTexts::kAttachmentDettached), &AnimatedParamAttachment::OnCharacterAttachmentDettached);
}

void AnimatedParamAttachment::OnCharacterAttachmentAttached(CharacterArmature* armature) { Write(armature, m_animatorParameterValue); }

void AnimatedParamAttachment::OnCharacterAttachmentDettached(CharacterArmature* armature) { Write(armature, 0); }

void AnimatedParamAttachment::Write(CharacterArmature* armature, const int value) const {
    // CharacterAttachment can detach with a null armature and still sends the message, so a null
    // here is an ordinary case and writes nothing.
    if (m_animatorParameterHash == 0 || !armature) return;
    if (engine::Animator* const animator = armature->animator()) animator->SetInteger(m_animatorParameterHash, value);
}

}  // namespace ZK::Attachment
