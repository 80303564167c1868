/*
 * Supplies one fixed prefab to whoever asks, so the choice is made when the component is
 * configured and not per character.
 */
#pragma once

#include "character/attachment/attachment_prefab_provider_abstract.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace ZK::Attachment {

// The same prop template for every runner.
class SimpleAttachmentPrefabProvider : public AttachmentPrefabProviderAbstract {
    ENGINE_COMPONENT_NAMED(SimpleAttachmentPrefabProvider, "ZK.Attachment.SimpleAttachmentPrefabProvider")
public:
    static void Describe(engine::TypeBuilder<SimpleAttachmentPrefabProvider>& type) {
        type.Field("m_prefab", &SimpleAttachmentPrefabProvider::m_prefab);
    }

    // The character is ignored, so a null one gives the same answer; callers should expect null
    // when no prefab was set.
    engine::GameObject* SolvePrefab(const ZorvikCharacter* /*character*/) const override { return m_prefab.Get(); }
    void SetPrefab(engine::GameObject* prefab) { m_prefab = prefab; }

private:
    engine::Ref<engine::GameObject> m_prefab;
};

}  // namespace ZK::Attachment
