/*
 * Applies a pickup's stun to a runner and scales its length by the runner's race place. StunVictim
 * first looks for a bubble, then works out the time and passes it to the speed multiplier and the
 * rig, so that both last equally long. The rig's stun is ended by a coroutine started on the
 * victim.
 */
#include "race/pickups/pickup_stun.h"

#include <algorithm>
#include <string>

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/transport/net_ids.h"
#include "race/pickups/bubble.h"
#include "race/pickups/pickup_role.h"
#include "race/pickups/pickup_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"

namespace PickupStun {

namespace {

engine::Routine EndStunAfter(const engine::Ref<ZK::CharacterArmature> rig, const float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The rig can be gone after the wait, so the reference is looked up again here and not before
    // it.
    if (ZK::CharacterArmature* const armature = rig.Get()) armature->Stun(false);
}

}  // namespace

float PlaceFactor(const std::span<const float> factors, const int place) {
    if (factors.empty()) return 1.0f;
    const int last = static_cast<int>(factors.size()) - 1;
    // With the factors 1, 0.8 and 0.5, place 4 is clamped to 2 and gives 0.5.
    return factors[static_cast<std::size_t>(std::clamp(place, 0, last))];
}

int PlaceOf(const ZorvikCharacter& runner) {
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const MultiplayerGameRules::PlayerInfo record = rules ? rules->RecordOf(runner) : nullptr;
    return record ? record->playerPosition() : 0;
}

std::optional<float> StunVictim(ZorvikCharacter& victim, const float stunDuration, const std::span<const float> factors) {
    if (Bubble* const bubble = victim.gameObject().GetComponentInChildren<Bubble>()) {
        // Only the host ends the bubble, but the hit is absorbed on every peer that gets here.
        if (PickupRole::Current().host) bubble->SetDuration(0.0f);
        return std::nullopt;
    }
    // A stun of 2 s with a place factor of 0.5 lasts 1 s.
    const float duration = stunDuration * PlaceFactor(factors, PlaceOf(victim));
    MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const MultiplayerGameRules::PlayerInfo record = rules ? rules->RecordOf(victim) : nullptr;
    // Without a record only the speed multiplier is left out; the rig's stun and the event still
    // follow.
    if (record) {
        const std::string& id = record->id();
        rules->ApplySpeedMultiplier(id, std::string(PickupTexts::kStunPrefix) + id, 0.0f, 0.0f, duration, true,
                                    KxMultiplayer::NetIds::kHost, -1.0f);
    }
    if (ZK::CharacterArmature* const rig = victim.armature()) {
        rig->Stun(true);
        victim.StartCoroutine(EndStunAfter(rig, duration));
    }
    Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::Stunned, &victim);
    return duration;
}

}  // namespace PickupStun
