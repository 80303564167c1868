#pragma once

#include "character/effects/effect.h"
#include "engine/core/routine.h"

namespace ZK {

// Hides the runner's rig (scale 0) and shows it again at full scale after the effect's
// duration.
class EffectDisappear : public Effect {
    ENGINE_COMPONENT(EffectDisappear)
public:
    static void Describe(engine::TypeBuilder<EffectDisappear>& type);

    void Execute(ZorvikCharacter& character) override;
    // Scales the rig of the runner last hidden back to (1, 1, 1).
    void Appear();

private:
    engine::Routine AppearAfter(float seconds);

    float m_effectDuration = 0.0f;
    engine::Ref<ZorvikCharacter> m_character;
};

}  // namespace ZK
