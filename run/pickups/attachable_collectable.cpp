/*
 * Remembers the runner that touched the pickup, then lets the base pickup handle the touch.
 */
#include "run/pickups/attachable_collectable.h"

#include "engine/physics/collider.h"
#include "run/runner/zorvik_character.h"

void AttachableCollectable::Describe(engine::TypeBuilder<AttachableCollectable>& type) {
    type.Base<Collectable>().Field("m_attachmentPrefabProvider", &AttachableCollectable::m_attachmentPrefabProvider);
}

void AttachableCollectable::OnTriggerEnter(engine::Collider& other) {
    // Stored before the base handler runs, so whatever that handler sets off can already read
    // character().
    if (IsPlayerCollider(other)) m_character = other.gameObject().GetComponentInParent<ZorvikCharacter>();
    Collectable::OnTriggerEnter(other);
}
