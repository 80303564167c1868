#pragma once

#include <vector>

#include "character/attachment/attachment_prefab_provider_abstract.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_type.h"

namespace ZK::Attachment {

// A prop template per character type, with a default for the others.
class CharacterSpecificAttachmentProvider : public AttachmentPrefabProviderAbstract {
    ENGINE_COMPONENT_NAMED(CharacterSpecificAttachmentProvider, "ZK.Attachment.CharacterSpecificAttachmentProvider")
public:
    struct AttachmentKeyValue {
        CharacterType characterId{};
        engine::Ref<engine::GameObject> prefab;

        template <class B>
        static void DescribeRecord(B& record) {
            record.Field("characterId", &AttachmentKeyValue::characterId).Field("prefab", &AttachmentKeyValue::prefab);
        }
    };

    static void Describe(engine::TypeBuilder<CharacterSpecificAttachmentProvider>& type);

    // The first entry's template whose character equals the runner's type exactly; else the
    // default (also for no runner).
    engine::GameObject* SolvePrefab(const ZorvikCharacter* character) const override;

    engine::GameObject* defaultPrefab() const { return m_defaultPrefab.Get(); }
    void SetDefaultPrefab(engine::GameObject* prefab) { m_defaultPrefab = prefab; }
    const std::vector<AttachmentKeyValue>& characterSpecificPrefabs() const { return m_characterSpecificPrefab; }
    void SetCharacterSpecificPrefabs(std::vector<AttachmentKeyValue> prefabs) { m_characterSpecificPrefab = std::move(prefabs); }

private:
    engine::Ref<engine::GameObject> m_defaultPrefab;
    std::vector<AttachmentKeyValue> m_characterSpecificPrefab;
};

}  // namespace ZK::Attachment
