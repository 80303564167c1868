#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "run/pickups/collectable.h"

// A collectable that plays its own pickup sound when the runner takes it. The sound object is
// copied out from under the pickup, so the sound outlives it; pickups of this kind share one
// throttle per world, so a row of coins taken at once is heard as one.
class CollectableSound : public Collectable {
    ENGINE_COMPONENT(CollectableSound)
public:
    // Game seconds of the last pickup sound of the world; 0 at its start.
    struct Throttle {
        float lastPlayTime = 0.0f;
    };

    static void Describe(engine::TypeBuilder<CollectableSound>& type);

    // Plays the pickup sound unless one started 0.05 s of game time ago or less.
    void PlaySound();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::AudioSource> m_audioSource;
};

template <>
struct engine::ServiceDefault<CollectableSound::Throttle> {
    using type = CollectableSound::Throttle;
};
