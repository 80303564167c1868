/*
 * Hands a stored armature to the CharacterAttachment on the same object during Start, without an
 * outside caller having to call Attach.
 */
#include "character/attachment/self_attach_on_create.h"

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "engine/core/ref_codec.h"

namespace ZK::Attachment {

void SelfAttachOnCreate::Describe(engine::TypeBuilder<SelfAttachOnCreate>& type) {
    type.Field("m_armature", &SelfAttachOnCreate::m_armature);
}

void SelfAttachOnCreate::SetArmature(CharacterArmature* armature) { m_armature = armature; }

void SelfAttachOnCreate::Start() {
    // The armature has to be set before this point: it is read here once, and SetArmature alone
    // triggers no attach.
    if (CharacterAttachment* const attachment = GetComponent<CharacterAttachment>()) attachment->Attach(m_armature.Get());
}

}  // namespace ZK::Attachment
