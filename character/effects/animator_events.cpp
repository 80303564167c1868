/*
 * Turns an effect name from an animation event into an Effect run on the runner above this object,
 * refreshing a kept list of effects when the worn set changes.
 */
#include "character/effects/animator_events.h"

#include <algorithm>

#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "run/runner/zorvik_character.h"

namespace ZK {

void AnimatorEvents::Describe(engine::TypeBuilder<AnimatorEvents>& type) {
    type.Method(std::string(kPlayEffect), &AnimatorEvents::PlayEffect);
}

ZorvikCharacter* AnimatorEvents::character() {
    // Looked up again on each call until a runner is found, then kept.
    if (!m_character) m_character = gameObject().GetComponentInParent<ZorvikCharacter>();
    return m_character.Get();
}

engine::Animator* AnimatorEvents::animator() {
    if (!m_animator) m_animator = gameObject().GetComponent<engine::Animator>();
    return m_animator.Get();
}

void AnimatorEvents::PlayEffect(const std::string& id) {
    ZorvikCharacter* const runner = character();
    if (!runner) return;
    const SetCustomization* const sets = runner->setCustomization();
    SetController* const worn = sets ? sets->currentSetObj() : nullptr;
    // With no set worn the test fails and the last list stays in use; the same set again skips the
    // copy.
    if (worn && worn != m_effectsSource.Get()) {
        m_effects = worn->effects();
        m_effectsSource = worn;
    }
    const auto named = std::ranges::find(m_effects, id, &FX::id);
    if (named == m_effects.end()) return;
    if (Effect* const effect = named->effect.Get()) effect->Execute(*runner);
}

}  // namespace ZK
