#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/pickups/attachable_collectable.h"
#include "run/runner/zorvik_character.h"

// A pickup whose prop goes on the runner and that plays its own sound when taken: the sound
// object leaves the pickup, plays once and dies 1 s after its clip ends.
class AttachableCollectableSound : public AttachableCollectable {
    ENGINE_COMPONENT(AttachableCollectableSound)
public:
    static void Describe(engine::TypeBuilder<AttachableCollectableSound>& type);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::AudioSource> m_audioSource;
};
