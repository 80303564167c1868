#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "engine/math/animation_curve.h"
#include "run/runner/get_speed_multiplier_delegate.h"

class ZorvikCharacter;

// The one runner of a world steered by a velocity state, its lane-switch speed before the
// steering began and the speed entry installed: one per world, so only one state steers at a
// time.
struct VelocitySteering {
    engine::Ref<ZorvikCharacter> m_character;
    float m_originLaneSwitchVelocity = 1.0f;
    std::unique_ptr<SpeedMultiplierEntry> m_incrementVelocity;
};

namespace engine {
template <>
struct ServiceDefault<VelocitySteering> {
    using type = VelocitySteering;
};
}  // namespace engine

// Takes over the speed of the runner below the animator's top object while its state runs:
// the run speed times the forward curve and the lane-switch speed times the side curve, both
// at the state's normalised time. A state entered while another steers installs nothing, but
// still writes the lane-switch speed from its own side curve; the first to exit ends it.
class AnimationStateCharacterVelocityInterpolation : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "AnimationStateCharacterVelocityInterpolation"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_forwardMultiplierInterpolation", &AnimationStateCharacterVelocityInterpolation::m_forwardMultiplierInterpolation)
            .Field("m_sideMultiplierInterpolation", &AnimationStateCharacterVelocityInterpolation::m_sideMultiplierInterpolation);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    float forwardMultiplier() const { return *m_forwardMultiplier; }
    float sideMultiplier() const { return m_sideMultiplier; }

    engine::AnimationCurve m_forwardMultiplierInterpolation;
    engine::AnimationCurve m_sideMultiplierInterpolation;

private:
    void UpdateMultipliers(const engine::AnimatorStateInfo& state);

    // Shared with the speed entry it installs, which reads it on every pass.
    std::shared_ptr<float> m_forwardMultiplier = std::make_shared<float>(1.0f);
    float m_sideMultiplier = 1.0f;
};
