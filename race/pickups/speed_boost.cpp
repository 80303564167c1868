/*
 * Speeds up the user's runner for a limited time and shows a board under it meanwhile.
 * ActivatePickup asks the race rules for the multiplier, then restarts the boost the runner
 * already wears or creates one parented to it. Start announces the boost, Update counts its time
 * and destroys the object, and OnDestroy takes off the board and announces the end. The multiplier
 * and the worn object are separate but receive the same duration, which keeps them in step.
 */
#include "race/pickups/speed_boost.h"

#include <string>

#include "character/attachment/character_attachment.h"
#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/transport/net_ids.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/pickup_role.h"
#include "race/pickups/pickup_stun.h"
#include "race/race_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/boards/board.h"
#include "run/runner/zorvik_character.h"
#include "track/registry/prefab_manager.h"

void SpeedBoost::Describe(engine::TypeBuilder<SpeedBoost>& type) {
    type.Base<MultiplayerPickup>()
        .Field("m_startVelocityMultiplier", &SpeedBoost::m_startVelocityMultiplier)
        .Field("m_endVelocityMultiplier", &SpeedBoost::m_endVelocityMultiplier)
        .Field("m_effectDuration", &SpeedBoost::m_effectDuration)
        .Field("m_effectDurationModifiers", &SpeedBoost::m_effectDurationModifiers);
}

MultiplayerPickup* SpeedBoost::ActivatePickup(PickupHandler& handler, const std::string_view pickupId) {
    if (PickupRole::Current().dedicated()) return nullptr;
    MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    ZorvikCharacter* const runner = rules ? rules->RunnerOfId(handler.clientId()) : nullptr;
    const MultiplayerGameRules::PlayerInfo record = runner ? rules->RecordOf(*runner) : nullptr;
    if (!record) return nullptr;
    const std::string& id = record->id();
    // The place shortens or stretches the base time: 10 seconds with a factor of 0.75 give 7.5.
    const float duration = m_effectDuration * PickupStun::PlaceFactor(m_effectDurationModifiers, record->playerPosition());
    // Runs before the search for a worn boost, so a repeated pickup renews the multiplier too.
    // Player "7" gets the id "smBoost7", which keeps players' boosts apart.
    rules->ApplySpeedMultiplier(id, std::string(RaceTexts::kBoostPrefix) + id, m_startVelocityMultiplier,
                                m_endVelocityMultiplier, duration, true, KxMultiplayer::NetIds::kHost, -1.0f);
    if (SpeedBoost* const worn = runner->gameObject().GetComponentInChildren<SpeedBoost>()) {
        worn->SetTime(duration);
        return worn;
    }
    SpeedBoost* const boost = CreateLive<SpeedBoost>(handler, pickupId, runner->transform().position(),
                                                     engine::Quat::identity);
    if (!boost) return nullptr;
    // The runner and duration belong to the new object, not to the one this method was called on.
    // A duration left at its default of zero would end the boost on its first active Update.
    boost->m_character = runner;
    boost->m_duration = duration;
    boost->WearBoard(*runner, *record);
    engine::Transform& own = boost->transform();
    own.SetParent(&runner->transform(), false);
    own.SetLocalPosition(engine::Vec3::zero);
    own.SetLocalRotation(engine::Quat::identity);
    return boost;
}

// The board is optional: when the registry has none of this type, or the copy cannot attach, the
// boost carries on without it and the failed copy is destroyed.
void SpeedBoost::WearBoard(ZorvikCharacter& runner, const NetworkPlayerInfo& record) {
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const PrefabManager* const registry = rules ? rules->prefabList() : nullptr;
    const engine::GameObject* const source = registry ? registry->GetBoard(record.boardType()) : nullptr;
    if (!source) return;
    engine::World& world = gameObject().world();
    engine::GameObject* const copy = world.Instantiate(*source);
    Board* const board = copy->GetComponent<Board>();
    ZK::Attachment::CharacterAttachment* const attachment = board ? board->characterAttachment() : nullptr;
    if (!attachment || !attachment->Attach(runner.armature())) {
        world.Destroy(copy);
        return;
    }
    // Stored only after a successful attach, so OnDestroy never detaches a board that was not on
    // the rig.
    m_boardInstance = board;
}

void SpeedBoost::Start() {
    RegisterToNetwork();
    m_isActive = true;
    m_timerEffectDuration = 0.0f;
    if (ZorvikCharacter* const runner = m_character.Get()) {
        Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::SpeedBoostStart, runner);
    }
}

// The time starts over and is not added to what was left: a 7.5-second boost restarted after 5
// seconds ends at 12.5.
void SpeedBoost::SetTime(const float duration) {
    m_isActive = true;
    m_timerEffectDuration = 0.0f;
    m_duration = duration;
}

void SpeedBoost::Update() {
    if (!m_isActive) return;
    m_timerEffectDuration += engine::Time::deltaTime();
    if (m_timerEffectDuration < m_duration) return;
    m_isActive = false;
    gameObject().world().Destroy(&gameObject());
}

// The board is detached before its object is destroyed. The runner may already be gone, in which
// case the detach gets a null armature and no end event is sent.
void SpeedBoost::OnDestroy() {
    if (Board* const board = m_boardInstance.Get()) {
        const ZorvikCharacter* const runner = m_character.Get();
        if (ZK::Attachment::CharacterAttachment* const attachment = board->characterAttachment()) {
            attachment->Dettach(runner ? runner->armature() : nullptr);
        }
        gameObject().world().Destroy(&board->gameObject());
    }
    if (ZorvikCharacter* const runner = m_character.Get()) {
        Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::SpeedBoostEnd, runner);
    }
    MultiplayerPickup::OnDestroy();
}
