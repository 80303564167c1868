/*
 * Launches a projectile along the track, lets the host decide what it hits and replays that
 * decision on the clients. ActivatePickup creates and aims the live rocket, and Start begins its
 * lifetime. On the host, Update sends its course and OnTriggerEnter sorts contacts into rivals,
 * obstacles and the rest. A hit travels as a victim's id or a blast position, which
 * ProcessMultiplayerPickupMessage turns back into the stun or the effect. Both paths share
 * m_ended, so whichever ending comes first is the only one.
 */
#include "race/pickups/rocket.h"

#include "character/effects/crash_effect.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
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
#include "track/obstacles/obstacle_controller.h"
#include "track/path/path_controller.h"

void Rocket::Describe(engine::TypeBuilder<Rocket>& type) {
    type.Base<MultiplayerPickup>()
        .Field("m_speed", &Rocket::m_speed)
        .Field("m_duration", &Rocket::m_duration)
        .Field("m_stunDuration", &Rocket::m_stunDuration)
        .Field("m_effectDurationModifiers", &Rocket::m_effectDurationModifiers)
        .Field("m_audioSourceHitObtacles", &Rocket::m_audioSourceHitObtacles)
        .Field("m_audioSourceHitPlayer", &Rocket::m_audioSourceHitPlayer)
        .Field("m_effectHitObstacles", &Rocket::m_effectHitObstacles)
        .Field("m_effectHitPlayer", &Rocket::m_effectHitPlayer)
        .Field("m_floorLayers", &Rocket::m_floorLayers)
        .Field("m_syncTime", &Rocket::m_syncTime)
        .Field("m_distanceFromFloor", &Rocket::m_distanceFromFloor);
}

// The start mixes two sources: x and height come from the runner, z from the path's centre at the
// runner's distance. A runner at (2, 0, 50.3) with the centre at z 50 fires from (2, 1, 50). The
// warning is broadcast only once the rocket exists, so listeners get a live transform.
MultiplayerPickup* Rocket::ActivatePickup(PickupHandler& handler, const std::string_view pickupId) {
    const ZorvikCharacter* const runner = handler.character();
    const PathController* const path = PathController::Instance();
    if (!runner || !path) return nullptr;
    const float distance = runner->currentDistance();
    const engine::Vector3 at = runner->transform().position();
    const engine::Vector3 centre = path->GetPosition(distance, 0.0f, true, false);
    const engine::Vector3 forward = path->GetDirection(distance);
    Rocket* const rocket = CreateLive<Rocket>(handler, pickupId, {at.x, at.y + 1.0f, centre.z},
                                              engine::Quat::LookRotation(forward));
    if (!rocket) return nullptr;
    if (engine::Rigidbody* const body = rocket->rigidbody()) body->SetVelocity(forward * m_speed);
    Messenger::Broadcast<engine::Transform*>(MultiplayerEvents::GUIEvents::ShowWarningIndicator, &rocket->transform());
    return rocket;
}

void Rocket::Start() {
    RegisterToNetwork();
    m_elapsedTime = 0.0f;
    StartCoroutine(LifeRoutine());
}

// The role is read one frame after Start. A client's routine ends there, so its copy does not time
// out by itself and waits for the host's message.
engine::Routine Rocket::LifeRoutine() {
    co_await engine::WaitForNextFrame();
    if (!PickupRole::Current().host) co_return;
    co_await engine::WaitForSeconds(m_duration);
    DestroyObject();
}

// Unscaled time keeps the sending rate independent of the game's time scale. The timer returns to
// zero instead of keeping the excess: with 0.5 s and frames of 0.2 s, a send happens at 0.6 s and
// the next at 1.2 s.
void Rocket::Update() {
    if (m_ended || !PickupRole::Current().host) return;
    m_elapsedTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (m_elapsedTime < m_syncTime) return;
    SendPositionAndVelocity();
    m_elapsedTime = 0.0f;
}

void Rocket::End() {
    m_ended = true;
    gameObject().world().Destroy(&gameObject());
}

// The position is read after End has asked for destruction, so this relies on the transform
// outliving that request until the message is sent.
void Rocket::DestroyObject() {
    if (m_ended) return;
    End();
    SendObstacleActivation(transform().position());
}

// Only the host judges contacts. A rival is tested before an obstacle, and its id is sent while
// the rocket is still live, because ActivateOnCharacter ends it.
void Rocket::OnTriggerEnter(engine::Collider& other) {
    if (m_ended || !PickupRole::Current().host) return;
    if (ZorvikCharacter* const victim = RivalOf(other)) {
        const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
        SendCharacterActivation(rules->RecordOf(*victim)->id());
        ActivateOnCharacter(*victim);
        return;
    }
    // The track's obstacles carry their controller rather than the tag: either counts.
    ObstacleController* const obstacle = other.gameObject().GetComponentInParent<ObstacleController>();
    if (!obstacle && !other.gameObject().CompareTag(PickupTexts::kObstacleTag)) return;
    DestroyObject();
    // An obstacle known only by its tag stops the rocket but stays in the world; one with a
    // controller is destroyed as well, through the controller's object, which may be a parent of
    // the collider touched.
    if (!obstacle) return;
    if (PickupRole::Current().phoneHost) {
        if (CrashEffect* const effect = CrashEffect::instance()) effect->Play(other);
    }
    gameObject().world().Destroy(&obstacle->gameObject());
}

void Rocket::SendObstacleActivation(const engine::Vector3& position) { Broadcast(PickupMessages::EncodeObstacle(position)); }

void Rocket::SendCharacterActivation(const std::string_view characterId) {
    Broadcast(PickupMessages::EncodeVictim(characterId));
}

void Rocket::ShowPlayerHit() {
    PickupFx::PlayDetached(m_audioSourceHitPlayer.Get());
    PickupFx::SpawnEffect(gameObject().world(), m_effectHitPlayer.Get(), transform().position());
}

void Rocket::ShowObstacleHit() {
    PickupFx::PlayDetached(m_audioSourceHitObtacles.Get());
    PickupFx::SpawnEffect(gameObject().world(), m_effectHitObstacles.Get(), transform().position());
}

// Reached from the host's contact and from a client's message. The guard comes first so that an
// ended rocket neither stuns again nor repeats its effect, while the stun itself does not depend
// on whether this role shows effects.
void Rocket::ActivateOnCharacter(ZorvikCharacter& victim) {
    if (m_ended) return;
    if (PickupRole::Current().shows()) ShowPlayerHit();
    PickupStun::StunVictim(victim, m_stunDuration, m_effectDurationModifiers);
    End();
}

void Rocket::OnTriggerPlayer(engine::Collider& /*other*/) { ShowPlayerHit(); }

void Rocket::OnTriggerObstacle(engine::Collider& other) {
    ShowObstacleHit();
    if (CrashEffect* const effect = CrashEffect::instance()) effect->Play(other);
}

void Rocket::OnTriggerOther(engine::Collider& /*other*/) { ShowObstacleHit(); }

// True means the message was recognised, even when nothing is done with it; false is left for data
// that neither the base class nor the two decoders accept.
bool Rocket::ProcessMultiplayerPickupMessage(const std::span<const std::uint8_t> data) {
    if (MultiplayerPickup::ProcessMultiplayerPickupMessage(data)) return true;
    const bool shows = PickupRole::Current().shows();
    if (const std::optional<engine::Vector3> position = PickupMessages::DecodeObstacle(data)) {
        if (!shows || m_ended) return true;
        // The blast is drawn at the rocket's own position, so the copy is first moved to where the
        // host's rocket ended.
        transform().SetPosition(*position);
        ShowObstacleHit();
        End();
        return true;
    }
    const std::optional<std::string> victimId = PickupMessages::DecodeVictim(data);
    if (!victimId) return false;
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    // An unknown victim is ignored.
    ZorvikCharacter* const victim = rules ? rules->RunnerOfId(*victimId) : nullptr;
    if (shows && victim) ActivateOnCharacter(*victim);
    return true;
}
