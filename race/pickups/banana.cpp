/*
 * Lays a mine under the user's runner and resolves the first rival contact. ActivatePickup runs on
 * the template and returns the placed copy, whose Start registers it and starts its lifetime. The
 * host alone judges contacts in OnTriggerEnter: it sends the victim's id, then runs
 * ActivateOnCharacter itself, while clients reach the same method through
 * ProcessMultiplayerPickupMessage.
 */
#include "race/pickups/banana.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "race/pickups/bubble.h"
#include "race/pickups/pickup_fx.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/pickup_messages.h"
#include "race/pickups/pickup_role.h"
#include "race/pickups/pickup_stun.h"
#include "race/pickups/pickup_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"

void Banana::Describe(engine::TypeBuilder<Banana>& type) {
    type.Base<MultiplayerPickup>()
        .Field("m_duration", &Banana::m_duration)
        .Field("m_stunDuration", &Banana::m_stunDuration)
        .Field("m_effectDurationModifiers", &Banana::m_effectDurationModifiers)
        .Field("m_animation", &Banana::m_animation)
        .Field("m_timeToDestroyBanana", &Banana::m_timeToDestroyBanana)
        .Field("m_audioBanana", &Banana::m_audioBanana);
}

MultiplayerPickup* Banana::ActivatePickup(PickupHandler& handler, const std::string_view pickupId) {
    const ZorvikCharacter* const runner = handler.character();
    if (!runner) return nullptr;
    const engine::Vector3 feet = runner->transform().position();
    Banana* const mine = CreateLive<Banana>(handler, pickupId, feet, engine::Quat::identity);
    if (!mine) return nullptr;
    engine::RaycastHit hit;
    const int floors = engine::Layers::GetMask(PickupTexts::kFloorLayer, PickupTexts::kObstacleLayer);
    // The ray starts above the feet, so ground level with them or slightly higher is still found.
    // Without a hit the mine stays at the feet, upright.
    if (gameObject().world().physics().Raycast(feet + engine::Vec3::up, engine::Vec3::down, hit, engine::Physics::kInfinity,
                                               floors, engine::QueryTriggerInteraction::Ignore)) {
        engine::Transform& own = mine->transform();
        own.SetPosition({feet.x, hit.point.y, feet.z});
        own.SetRotation(engine::Quat::FromToRotation(engine::Vec3::up, hit.normal));
    }
    return mine;
}

void Banana::Start() {
    RegisterToNetwork();
    // DestroyAfter takes m_duration by reference and reads it a frame later, so a value set on the
    // copy before then counts.
    StartCoroutine(DestroyAfter(m_duration));
}

void Banana::OnTriggerEnter(engine::Collider& other) {
    // After a hit the mine stays in the world for m_timeToDestroyBanana, and m_used keeps a second
    // runner from setting it off in that time.
    if (m_used || !PickupRole::Current().host) return;
    ZorvikCharacter* const victim = RivalOf(other);
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const MultiplayerGameRules::PlayerInfo record = victim && rules ? rules->RecordOf(*victim) : nullptr;
    if (!record) return;
    m_used = true;
    SendCharacterActivation(record->id());
    ActivateOnCharacter(*victim);
}

void Banana::SendCharacterActivation(const std::string_view characterId) {
    if (const auto body = PickupMessages::EncodeVictim(characterId, PickupMessages::kVictimBufferBytes)) Broadcast(*body);
}

void Banana::PlayStep() {
    engine::Animation* const animation = m_animation.Get();
    if (!animation) return;
    engine::GameObject& visual = animation->gameObject();
    // Once detached, the visual is no longer destroyed along with the mine and needs the timed
    // Destroy below.
    visual.transform().SetParent(nullptr, true);
    animation->Play(PickupTexts::kStepAnimation);
    // The detached visual goes with the mine.
    gameObject().world().Destroy(&visual, m_timeToDestroyBanana);
}

void Banana::ActivateOnCharacter(ZorvikCharacter& victim) {
    if (PickupRole::Current().client()) PickupFx::PlayDetached(m_audioBanana.Get());
    // The bubble is looked for before the stun, since a hit pops a worn bubble and a later look
    // could miss it.
    if (!victim.gameObject().GetComponentInChildren<Bubble>()) PlayStep();
    PickupStun::StunVictim(victim, m_stunDuration, m_effectDurationModifiers);
    gameObject().world().Destroy(&gameObject(), m_timeToDestroyBanana);
}

// Shows the step and plays the sound for a rival, without stunning the runner or marking the mine
// used.
void Banana::OnTriggerPlayer(engine::Collider& other) {
    if (!RivalOf(other)) return;
    PlayStep();
    PickupFx::PlayDetached(m_audioBanana.Get());
}

bool Banana::ProcessMultiplayerPickupMessage(const std::span<const std::uint8_t> data) {
    if (MultiplayerPickup::ProcessMultiplayerPickupMessage(data)) return true;
    const std::optional<std::string> victimId = PickupMessages::DecodeVictim(data);
    if (!victimId) return false;
    // The host applied the hit in OnTriggerEnter; true still reports the message as handled.
    if (PickupRole::Current().host) return true;
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    // An unknown victim is ignored.
    if (ZorvikCharacter* const victim = rules ? rules->RunnerOfId(*victimId) : nullptr) ActivateOnCharacter(*victim);
    return true;
}
