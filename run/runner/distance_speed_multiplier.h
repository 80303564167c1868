#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"

class ZorvikCharacter;

// Makes the run speed a function of the distance covered: an overwriting entry of the runner's
// speed chain that evaluates the speed curve at the motor's distance, scaled by the remote
// speed factor.
class DistanceSpeedMultiplier : public engine::Component {
    ENGINE_COMPONENT(DistanceSpeedMultiplier)
public:
    // Stores the curve, takes the remote factor when it reads as a finite number, binds the
    // runner and appends one more entry at the end of its speed chain.
    void Initialize(const engine::AnimationCurve& curve);
    // speed := curve(current distance) x factor; the incoming value is ignored.
    void GetSpeedMultiplier(float& speed) const;

    float multiplierFactor() const { return m_multiplierFactor; }
    const engine::AnimationCurve& curve() const { return m_curve; }

    // The factor a remote text gives: the whole text as a finite decimal number, without
    // locale; nullopt for an empty or malformed text, NaN and infinities.
    static std::optional<float> ParseFactor(std::string_view text);

private:
    engine::Ref<ZorvikCharacter> m_character;
    float m_multiplierFactor = 1.0f;
    engine::AnimationCurve m_curve;
};
