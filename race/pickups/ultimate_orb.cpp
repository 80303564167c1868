/*
 * Sends an orb down the track that slides sideways to the centre lane and stuns rivals on its way
 * without stopping at them. ActivatePickup creates it and sets its velocity, Start begins its
 * lifetime, and Update corrects only the sideways position. The host detects hits in
 * OnTriggerEnter, sends the victim's id and applies the hit itself; a client applies the same hit
 * when the message arrives. ActivateOnCharacter is the shared step of both paths.
 */
#include "race/pickups/ultimate_orb.h"

#include <algorithm>
#include <cmath>

#include "character/effects/lightning_bolt.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "race/pickups/pickup_fx.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/pickup_messages.h"
#include "race/pickups/pickup_role.h"
#include "race/pickups/pickup_stun.h"
#include "race/pickups/pickup_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"

namespace {

// How long the bolt between orb and victim is asked to last.
constexpr float kBoltSeconds = 0.5f;
// Upper limit for the floor effect: a stun of 1 second shows it for 1 second, a stun of 5 seconds
// for 3.
constexpr float kMaxFloorEffectSeconds = 3.0f;

}  // namespace

void UltimateOrb::Describe(engine::TypeBuilder<UltimateOrb>& type) {
    type.Base<MultiplayerPickup>()
        .Field("m_speed", &UltimateOrb::m_speed)
        .Field("m_height", &UltimateOrb::m_height)
        .Field("m_adjustSpeed", &UltimateOrb::m_adjustSpeed)
        .Field("m_stunDuration", &UltimateOrb::m_stunDuration)
        .Field("m_effectDurationModifiers", &UltimateOrb::m_effectDurationModifiers)
        .Field("m_duration", &UltimateOrb::m_duration)
        .Field("m_lightningBoltPrefab", &UltimateOrb::m_lightningBoltPrefab);
}

// Takes x and z from the runner but starts at height zero: a runner at (2, 1.5, 40) launches from
// (2, 0, 40). Without a runner or a path nothing is created.
MultiplayerPickup* UltimateOrb::ActivatePickup(PickupHandler& handler, const std::string_view pickupId) {
    const ZorvikCharacter* const runner = handler.character();
    const PathController* const path = PathController::Instance();
    if (!runner || !path) return nullptr;
    const engine::Vector3 at = runner->transform().position();
    const engine::Vector3 forward = path->GetDirection(runner->currentDistance());
    UltimateOrb* const orb = CreateLive<UltimateOrb>(handler, pickupId, {at.x, 0.0f, at.z}, engine::Quat::LookRotation(forward));
    if (!orb) return nullptr;
    if (engine::Rigidbody* const body = orb->rigidbody()) body->SetVelocity(forward * m_speed);
    Messenger::Broadcast<engine::Transform*>(MultiplayerEvents::GUIEvents::ShowTargetIndicator, &orb->transform());
    return orb;
}

void UltimateOrb::Start() {
    RegisterToNetwork();
    // Started whatever the role, so a client's orb runs its own lifetime without waiting for a
    // message.
    StartCoroutine(DestroyAfter(m_duration));
}

// Also runs whatever the role. Height and z are written back unchanged, which leaves the forward
// flight to the rigidbody's velocity.
void UltimateOrb::Update() {
    const PathController* const path = PathController::Instance();
    if (!path) return;
    engine::Transform& own = transform();
    engine::Vector3 position = own.position();
    const float target = path->GetPositionLaneIndex(path->GetDistance(position), 0, true).x;
    const float step = m_adjustSpeed.x * engine::Time::deltaTime();
    // Moves by at most one step and lands exactly on the target when it is nearer than that, so
    // the orb cannot swing around the lane. At 2 units per second and a 0.02 s frame the step is
    // 0.04: x goes from 1.0 to 0.96 for a target of 0.
    x = std::abs(target - position.x) <= step ? target : position.x + std::copysign(step, target - position.x);
    position.x = x;
    own.SetPosition(position);
}

void UltimateOrb::OnTriggerEnter(engine::Collider& other) {
    if (!PickupRole::Current().host) return;
    const bool seen = std::any_of(m_hitColliders.begin(), m_hitColliders.end(),
                                  [&other](const engine::Ref<engine::Collider>& hit) { return hit.Get() == &other; });
    if (seen) return;
    // Remembered before the rival test, so a collider that is no rival is also looked at only
    // once.
    m_hitColliders.emplace_back(&other);
    ZorvikCharacter* const victim = RivalOf(other);
    if (!victim) return;
    SendCharacterActivation(MultiplayerGameRules::current()->RecordOf(*victim)->id());
    ActivateOnCharacter(*victim);
}

void UltimateOrb::SendCharacterActivation(const std::string_view characterId) {
    // Nothing is broadcast when the id cannot be encoded; the host's own hit still follows.
    if (const auto body = PickupMessages::EncodeVictim(characterId, PickupMessages::kVictimBufferBytes)) Broadcast(*body);
}

void UltimateOrb::ActivateOnCharacter(ZorvikCharacter& victim) {
    const PickupRole role = PickupRole::Current();
    if (const LightningBolt* const bolt = m_lightningBoltPrefab.Get(); bolt && role.shows()) {
        bolt->CreateInstance(&transform(), &victim.transform(), kBoltSeconds);
    }
    // The bolt has been drawn by now, so it appears even when no stun results. The floor effect
    // needs an actual stun length and is skipped without one.
    const std::optional<float> stun = PickupStun::StunVictim(victim, m_stunDuration, m_effectDurationModifiers);
    if (!stun || !role.client()) return;
    engine::World& world = gameObject().world();
    PickupFx::SpawnEffect(world, world.resources().LoadTemplate(PickupTexts::kFloorOrbEffectResource),
                          victim.transform().position(), std::min(*stun, kMaxFloorEffectSeconds));
}

bool UltimateOrb::ProcessMultiplayerPickupMessage(const std::span<const std::uint8_t> data) {
    if (MultiplayerPickup::ProcessMultiplayerPickupMessage(data)) return true;
    const std::optional<std::string> victimId = PickupMessages::DecodeVictim(data);
    if (!victimId) return false;
    // The host applied this hit on contact, so a victim message is recognised here but not applied
    // a second time.
    if (PickupRole::Current().host) return true;
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    // An unknown victim is ignored.
    if (ZorvikCharacter* const victim = rules ? rules->RunnerOfId(*victimId) : nullptr) ActivateOnCharacter(*victim);
    return true;
}
