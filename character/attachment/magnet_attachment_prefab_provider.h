#pragma once

#include "character/attachment/attachment_prefab_provider_abstract.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace ZK::Attachment {

// The magnet prop of the outfit set the runner wears, else a default.
class MagnetAttachmentPrefabProvider : public AttachmentPrefabProviderAbstract {
    ENGINE_COMPONENT_NAMED(MagnetAttachmentPrefabProvider, "ZK.Attachment.MagnetAttachmentPrefabProvider")
public:
    static void Describe(engine::TypeBuilder<MagnetAttachmentPrefabProvider>& type);

    engine::GameObject* SolvePrefab(const ZorvikCharacter* character) const override;
    void SetPrefab(engine::GameObject* prefab) { m_prefab = prefab; }

private:
    engine::Ref<engine::GameObject> m_prefab;
};

}  // namespace ZK::Attachment
