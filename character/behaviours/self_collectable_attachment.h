#pragma once

#include "character/attachment/attachment_prefab_provider_abstract.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace ZK {

// A pickup that, touched by the player, attaches the prop its provider picks for that runner
// to the runner's armature and then goes.
class SelfCollectableAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(SelfCollectableAttachment, "ZK.SelfCollectableAttachment")
public:
    static void Describe(engine::TypeBuilder<SelfCollectableAttachment>& type);

    void OnTriggerEnter(engine::Collider& other) override;

    Attachment::AttachmentPrefabProviderAbstract* attachmentPrefabProvider() const { return m_attachmentPrefabProvider.Get(); }
    void SetAttachmentPrefabProvider(Attachment::AttachmentPrefabProviderAbstract* provider) { m_attachmentPrefabProvider = provider; }

private:
    engine::Ref<Attachment::AttachmentPrefabProviderAbstract> m_attachmentPrefabProvider;
};

}  // namespace ZK
