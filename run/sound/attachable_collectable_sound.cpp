/*
 * Lets a pickup's sound outlive it by detaching the audio source from the pickup before playing
 * it, then leaves the taking to the base class.
 */
#include "run/sound/attachable_collectable_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "run/sound/detached_sound.h"

void AttachableCollectableSound::Describe(engine::TypeBuilder<AttachableCollectableSound>& type) {
    type.Base<AttachableCollectable>().Field("m_audioSource", &AttachableCollectableSound::m_audioSource);
}

void AttachableCollectableSound::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other)) {
        if (engine::AudioSource* const source = m_audioSource.Get()) {
            source->transform().SetParent(nullptr);
            PlayAndExpire(*source);
        }
    }
    // Runs for any collider, the player's or not.
    AttachableCollectable::OnTriggerEnter(other);
}
