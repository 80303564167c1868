/*
 * Declares a pickup that carries the source of its prop and a reference to the runner that touched
 * it; a power-up handler such as BootsHandler asks the provider for the prefab that fits its
 * runner.
 */
#pragma once

#include "character/attachment/attachment_prefab_provider_abstract.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/pickups/collectable.h"

class ZorvikCharacter;

// A pickup whose prop goes on the runner (magnet, boots, jetpack): it also keeps the runner
// that touched it.
class AttachableCollectable : public Collectable {
    ENGINE_COMPONENT(AttachableCollectable)
public:
    static void Describe(engine::TypeBuilder<AttachableCollectable>& type);

    ZK::Attachment::AttachmentPrefabProviderAbstract* attachmentPrefabProvider() const { return m_attachmentPrefabProvider.Get(); }
    void SetAttachmentPrefabProvider(ZK::Attachment::AttachmentPrefabProviderAbstract* provider) {
        m_attachmentPrefabProvider = provider;
    }
    ZorvikCharacter* character() const { return m_character.Get(); }
    void SetCharacter(ZorvikCharacter* character) { m_character = character; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Null when the pickup has no provider; BootsHandler then equips the boots without a prop.
    engine::Ref<ZK::Attachment::AttachmentPrefabProviderAbstract> m_attachmentPrefabProvider;
    // Null until a player collider touches the pickup or SetCharacter is called.
    engine::Ref<ZorvikCharacter> m_character;
};
