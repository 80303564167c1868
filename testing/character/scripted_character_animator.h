#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "foundation/character_seams/character_animator.h"

// A stand-in for the runner's animator, driven by a script (a test or a tool): integer
// parameters and layer weights are set directly, and footstep events are raised on demand.
// Unset integers read 0; layer 0 weighs 1 and the other layers 0 until set.
class ScriptedCharacterAnimator : public engine::Component, public ICharacterAnimator {
    ENGINE_COMPONENT(ScriptedCharacterAnimator)
public:
    int GetInteger(std::string_view name) const override;
    float GetLayerWeight(int layerIndex) const override;

    void SetInteger(std::string_view name, int value);
    void SetLayerWeight(int layerIndex, float weight);

    // Calls PlayStep(layer) on every step receiver of this object, in component order.
    void RaiseStep(int layer) const;

private:
    std::unordered_map<std::string, int> m_integers;
    std::vector<float> m_layerWeights{1.0f};
};
