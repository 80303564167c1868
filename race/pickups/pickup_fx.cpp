/*
 * Lets a sound or an effect outlast the pickup that started it. Both functions end in the world's
 * delayed Destroy, so the caller has nothing to clean up.
 */
#include "race/pickups/pickup_fx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace PickupFx {

void PlayDetached(engine::AudioSource* const source) {
    if (!source) return;
    // The whole object that holds the source is moved and later destroyed, not just the source.
    engine::GameObject& object = source->gameObject();
    source->SetEnabled(true);
    object.transform().SetParent(nullptr, true);
    object.SetActive(true);
    source->Play();
    object.world().Destroy(&object, kEffectSeconds);
}

void SpawnEffect(engine::World& world, const engine::GameObject* const effect, const engine::Vector3& position,
                 const double seconds) {
    if (!effect) return;
    engine::GameObject* const copy = world.Instantiate(*effect);
    copy->transform().SetPosition(position);
    world.Destroy(copy, seconds);
}

}  // namespace PickupFx
