/*
 * Hides the rig by scaling it to zero and leaves a coroutine to restore it, while the rest of the
 * chain runs at once without waiting.
 */
#include "character/effects/effect_disappear.h"

#include "character/armature/character_armature.h"
#include "run/runner/zorvik_character.h"

namespace ZK {
namespace {

void ScaleRig(const ZorvikCharacter* character, const float scale) {
    CharacterArmature* const rig = character ? character->armature() : nullptr;
    if (rig) rig->transform().SetLocalScale(engine::Vector3(scale));
}

}  // namespace

void EffectDisappear::Describe(engine::TypeBuilder<EffectDisappear>& type) {
    type.Base<Effect>().Field("effectDuration", &EffectDisappear::m_effectDuration);
}

void EffectDisappear::Execute(ZorvikCharacter& character) {
    // Kept for Appear, which runs after this call has returned; ScaleRig does nothing if the
    // runner or its rig is null by then.
    m_character = &character;
    ScaleRig(&character, 0.0f);
    StartCoroutine(AppearAfter(m_effectDuration));
    Effect::Execute(character);
}

void EffectDisappear::Appear() { ScaleRig(m_character.Get(), 1.0f); }

engine::Routine EffectDisappear::AppearAfter(const float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Appear();
}

}  // namespace ZK
