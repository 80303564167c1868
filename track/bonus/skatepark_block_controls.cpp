/*
 * Switches off input checking when a collider with the player tag enters the zone, then sends the
 * current character to lane 0.
 */
#include "track/bonus/skatepark_block_controls.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "run/rules/game_rules.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "track/track_texts.h"

void SkateparkBlockControls::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    const GameRules* rules = GameRules::current();
    m_character = rules ? rules->character() : nullptr;
    // Input is switched off even when no character was found; the lane change alone depends on
    // one.
    ReadControls::SetInputCheck(ReadControls::InputFlag::None);
    if (ZorvikCharacter* runner = m_character.Get()) runner->SetCurrentLane(0.0f);
}
