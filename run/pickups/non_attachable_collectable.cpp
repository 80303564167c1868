/*
 * Notes the runner behind the touching collider, then lets Collectable handle the touch.
 */
#include "run/pickups/non_attachable_collectable.h"

#include "engine/physics/collider.h"
#include "run/runner/zorvik_character.h"

void NonAttachableCollectable::Describe(engine::TypeBuilder<NonAttachableCollectable>& type) {
    type.Base<Collectable>().Field("m_prefab", &NonAttachableCollectable::m_prefab);
}

void NonAttachableCollectable::OnTriggerEnter(engine::Collider& other) {
    // Stored before the base call, so whatever that sets off can already read character().
    if (IsPlayerCollider(other)) m_character = other.gameObject().GetComponentInParent<ZorvikCharacter>();
    Collectable::OnTriggerEnter(other);
}
