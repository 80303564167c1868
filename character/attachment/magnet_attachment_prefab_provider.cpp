#include "character/attachment/magnet_attachment_prefab_provider.h"

#include "engine/core/ref_codec.h"
#include "run/character_seams/i_set_customization.h"
#include "run/runner/zorvik_character.h"

namespace ZK::Attachment {

void MagnetAttachmentPrefabProvider::Describe(engine::TypeBuilder<MagnetAttachmentPrefabProvider>& type) {
    type.Field("m_prefab", &MagnetAttachmentPrefabProvider::m_prefab);
}

engine::GameObject* MagnetAttachmentPrefabProvider::SolvePrefab(const ZorvikCharacter* character) const {
    const auto* const sets = character ? dynamic_cast<const ISetCustomization*>(character->setCustomization()) : nullptr;
    const ISetController* const worn = sets ? sets->currentSetObj() : nullptr;
    if (engine::GameObject* const magnet = worn ? worn->magnetAttachment() : nullptr) return magnet;
    return m_prefab.Get();
}

}  // namespace ZK::Attachment
