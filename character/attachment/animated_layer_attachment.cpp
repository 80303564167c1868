/*
 * Reacts to an attachment being put on or taken off by blending one named layer of the wearer's
 * animator to a set weight. Both handlers go through Blend, which differs only in the weight and
 * duration it is given. The blend itself is run by a component added to the armature's object, not
 * to the attachment's.
 */
#include "character/attachment/animated_layer_attachment.h"

#include "character/armature/character_armature.h"
#include "character/attachment/animator_layer_weight_changer.h"
#include "character/character_texts.h"

namespace ZK::Attachment {

// The two handlers are registered under the message names from CharacterTexts, so whoever sends
// those messages needs no knowledge of this class.
void AnimatedLayerAttachment::Describe(engine::TypeBuilder<AnimatedLayerAttachment>& type) {
    type.Field("m_animatorLayerName", &AnimatedLayerAttachment::m_animatorLayerName)
        .Field("m_animatorAttachLayerWeight", &AnimatedLayerAttachment::m_animatorAttachLayerWeight)
        .Field("m_animatorDettachLayerWeight", &AnimatedLayerAttachment::m_animatorDettachLayerWeight)
        .Field("m_attachTransitionDuration", &AnimatedLayerAttachment::m_attachTransitionDuration)
        .Field("m_dettachTransitionDuration", &AnimatedLayerAttachment::m_dettachTransitionDuration)
        .Method(std::string(CharacterTexts::kAttachmentAttached), &AnimatedLayerAttachment::OnCharacterAttachmentAttached)
        .Method(std::string(CharacterTexts::kAttachmentDettached), &AnimatedLayerAttachment::OnCharacterAttachmentDettached);
}

void AnimatedLayerAttachment::OnCharacterAttachmentAttached(CharacterArmature* armature) {
    Blend(armature, m_animatorAttachLayerWeight, m_attachTransitionDuration);
}

void AnimatedLayerAttachment::OnCharacterAttachmentDettached(CharacterArmature* armature) {
    Blend(armature, m_animatorDettachLayerWeight, m_dettachTransitionDuration);
}

void AnimatedLayerAttachment::Blend(CharacterArmature* armature, const float weight, const float duration) const {
    if (m_animatorLayerName.empty() || !armature) return;
    engine::Animator* const animator = armature->animator();
    // A missing animator is folded into the same -1 as an unknown layer, so one check covers both.
    const int layer = animator ? animator->GetLayerIndex(m_animatorLayerName) : -1;
    if (layer < 0) return;
    armature->gameObject().AddComponent<AnimatorLayerWeightChanger>()->ChangeWeightOverTime(*animator, layer, weight, duration, true);
}

}  // namespace ZK::Attachment
