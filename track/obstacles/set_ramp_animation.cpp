/*
 * Reacts to the player entering the ramp's trigger in two independent steps: first the runner's
 * rig, then the skate park's ramp state. The rig therefore jumps even when the bonus rules are not
 * those of a skate park.
 */
#include "track/obstacles/set_ramp_animation.h"

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/bonus_texts.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/track_texts.h"

void SetRampAnimation::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    ZK::OfflineGameRules* rules = ZK::OfflineGameRules::current();
    const ZorvikCharacter* runner = rules ? rules->character() : nullptr;
    if (ZK::CharacterArmature* armature = runner ? runner->armature() : nullptr) {
        armature->OnEnterRamp();
        armature->SetSkateRandomJump();
    }
    // The cast yields null both for a null pointer and for another kind of bonus rules, so both
    // cases end in the warning.
    auto* park = dynamic_cast<SkateParkBonusRules*>(rules ? rules->bonusRules() : nullptr);
    if (!park) {
        engine::Log::Warning(BonusTexts::kNotSkatePark);
        return;
    }
    park->SetInRamp(true);
}
