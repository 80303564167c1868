/*
 * Picks a prop template by the runner's character type with a linear search, in which an earlier
 * entry wins over a later duplicate.
 */
#include "character/attachment/character_specific_attachment_provider.h"

#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "run/runner/zorvik_character.h"

namespace ZK::Attachment {

void CharacterSpecificAttachmentProvider::Describe(engine::TypeBuilder<CharacterSpecificAttachmentProvider>& type) {
    type.Field("m_defaultPrefab", &CharacterSpecificAttachmentProvider::m_defaultPrefab)
        .Field("m_characterSpecificPrefab", &CharacterSpecificAttachmentProvider::m_characterSpecificPrefab);
}

engine::GameObject* CharacterSpecificAttachmentProvider::SolvePrefab(const ZorvikCharacter* character) const {
    if (character) {
        for (const AttachmentKeyValue& entry : m_characterSpecificPrefab) {
            // Returns even when the matching entry's template is null, so such an entry gives that
            // character no prop instead of the default.
            if (entry.characterId == character->characterType()) return entry.prefab.Get();
        }
    }
    return m_defaultPrefab.Get();
}

}  // namespace ZK::Attachment
