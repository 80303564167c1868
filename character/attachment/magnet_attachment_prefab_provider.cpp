/*
 * Chooses the prefab for a magnet prop by going from the character to its set customization, the
 * current set and that set's magnet attachment.
 */
#include "character/attachment/magnet_attachment_prefab_provider.h"

#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "engine/core/ref_codec.h"
#include "run/runner/zorvik_character.h"

namespace ZK::Attachment {

void MagnetAttachmentPrefabProvider::Describe(engine::TypeBuilder<MagnetAttachmentPrefabProvider>& type) {
    type.Field("m_prefab", &MagnetAttachmentPrefabProvider::m_prefab);
}

engine::GameObject* MagnetAttachmentPrefabProvider::SolvePrefab(const ZorvikCharacter* character) const {
    // Each step passes null on, so a missing character, customization, set or magnet ends at the
    // m_prefab fallback below.
    const SetCustomization* const sets = character ? character->setCustomization() : nullptr;
    const SetController* const worn = sets ? sets->currentSetObj() : nullptr;
    if (CharacterAttachment* const magnet = worn ? worn->magnetAttachment() : nullptr) return &magnet->gameObject();
    return m_prefab.Get();
}

}  // namespace ZK::Attachment
