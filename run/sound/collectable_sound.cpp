/*
 * Plays a pickup's sound from a copy of its source object placed in the world, so the pickup
 * itself may vanish at once. The player's touch leads through one per-world throttle to the copy,
 * which PlayAndExpire starts and later destroys.
 */
#include "run/sound/collectable_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "run/sound/detached_sound.h"

namespace {

// Pickup sounds closer together than this are heard as one.
constexpr float kMinInterval = 0.05f;

}  // namespace

void CollectableSound::Describe(engine::TypeBuilder<CollectableSound>& type) {
    type.Base<Collectable>().Field("m_audioSource", &CollectableSound::m_audioSource);
}

void CollectableSound::PlaySound() {
    engine::World& world = gameObject().world();
    Throttle& throttle = world.services().Get<Throttle>();
    const float now = engine::Time::time();
    // Only a pickup that gets past this check moves the time on: touches at 1.00, 1.04 and 1.08 s
    // sound at 1.00 and 1.08.
    if (now - throttle.lastPlayTime <= kMinInterval) return;
    throttle.lastPlayTime = now;
    const engine::AudioSource* const source = m_audioSource.Get();
    if (!source) return;
    const engine::GameObject& carrier = source->gameObject();
    engine::GameObject* const copy = world.Instantiate(carrier, carrier.transform().position(), engine::Quat::identity);
    if (auto* const copied = copy ? copy->GetComponent<engine::AudioSource>() : nullptr) PlayAndExpire(*copied);
}

void CollectableSound::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other)) PlaySound();
    Collectable::OnTriggerEnter(other);
}
