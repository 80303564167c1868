/*
 * Switches a group of extra bone objects off or on as attachments of conflicting categories come
 * and go. When its own attachment is attached, it scans what is already under the armature; later
 * changes reach it one at a time through the two Other handlers. These paths share the Clashes
 * test and end in ShowBones, which acts on the bones listed by the ExtraBoneRetargetAttachment on
 * the same object.
 */
#include "character/attachment/overlapping_bone_disabler.h"

#include <algorithm>

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "character/attachment/extra_bone_retarget_attachment.h"
#include "character/character_texts.h"

namespace ZK::Attachment {

void OverlappingBoneDisabler::Describe(engine::TypeBuilder<OverlappingBoneDisabler>& type) {
    type.Field("m_overlapConflictCategoryId", &OverlappingBoneDisabler::m_overlapConflictCategoryId)
        .Method(std::string(CharacterTexts::kAttachmentAttached), &OverlappingBoneDisabler::OnCharacterAttachmentAttached)
        .Method(std::string(CharacterTexts::kOtherAttachmentAttached), &OverlappingBoneDisabler::OtherCharacterAttachmentAttached)
        .Method(std::string(CharacterTexts::kOtherAttachmentDettached), &OverlappingBoneDisabler::OtherCharacterAttachmentDettached);
}

bool OverlappingBoneDisabler::Clashes(const CharacterAttachment& other) const {
    // An empty list makes find return end() at once, so nothing clashes.
    return std::find(m_overlapConflictCategoryId.begin(), m_overlapConflictCategoryId.end(), other.attachmentCategoryId()) !=
           m_overlapConflictCategoryId.end();
}

void OverlappingBoneDisabler::OnCharacterAttachmentAttached(CharacterArmature* armature) {
    if (!armature) return;
    std::vector<CharacterAttachment*> worn;
    armature->gameObject().GetComponentsInChildren(worn);
    // With no conflict the bones keep their present active state; they are not switched on here.
    if (std::any_of(worn.begin(), worn.end(), [this](const CharacterAttachment* other) { return Clashes(*other); })) ShowBones(false);
}

void OverlappingBoneDisabler::OtherCharacterAttachmentAttached(CharacterAttachment* other) {
    if (other && Clashes(*other)) ShowBones(false);
}

void OverlappingBoneDisabler::OtherCharacterAttachmentDettached(CharacterAttachment* other) {
    // The same test as on attach, so that an unrelated attachment leaving does not bring hidden
    // bones back.
    if (other && Clashes(*other)) ShowBones(true);
}

void OverlappingBoneDisabler::ShowBones(const bool show) const {
    // Looked up on each call, so no pointer to the retargeter is held between messages.
    const auto* const retargeter = GetComponent<ExtraBoneRetargetAttachment>();
    if (!retargeter) return;
    for (MergeableBone* const bone : retargeter->retargetBones()) {
        if (bone) bone->gameObject().SetActive(show);
    }
}

}  // namespace ZK::Attachment
