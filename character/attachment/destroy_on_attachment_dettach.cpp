/*
 * Answers the detached message of the attachment on the same object by destroying the whole
 * object, not just this component.
 */
#include "character/attachment/destroy_on_attachment_dettach.h"

#include "character/character_texts.h"
#include "engine/core/world.h"

namespace ZK::Attachment {

void DestroyOnAttachmentDettach::Describe(engine::TypeBuilder<DestroyOnAttachmentDettach>& type) {
    type.Method(std::string(CharacterTexts::kAttachmentDettached), &DestroyOnAttachmentDettach::OnCharacterAttachmentDettached);
}

// The armature is not used, so a detach with a null one has the same effect.
void DestroyOnAttachmentDettach::OnCharacterAttachmentDettached(CharacterArmature* /*armature*/) {
    gameObject().world().Destroy(&gameObject());
}

}  // namespace ZK::Attachment
