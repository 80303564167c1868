#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/pickups/collectable.h"

class ZorvikCharacter;

// A pickup that hands its handler a template to instantiate (the power punch's projectile),
// keeping the runner that touched it.
class NonAttachableCollectable : public Collectable {
    ENGINE_COMPONENT(NonAttachableCollectable)
public:
    static void Describe(engine::TypeBuilder<NonAttachableCollectable>& type);

    engine::GameObject* Prefab() const { return m_prefab.Get(); }
    void SetPrefab(engine::GameObject* prefab) { m_prefab = prefab; }
    ZorvikCharacter* character() const { return m_character.Get(); }
    void SetCharacter(ZorvikCharacter* character) { m_character = character; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::GameObject> m_prefab;
    engine::Ref<ZorvikCharacter> m_character;
};
