#pragma once

#include <cstdint>
#include <vector>

#include "character/effects/curve_axis.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK::Effects {

// Bends the world as the runner goes: on every distance update the curve axes walk on by the
// distance run and their sum becomes the global shader vector "_curveAxis" (x, y, 0, 0). When
// the component goes the vector goes back to zero, so scenes without it stay straight.
class CurvyVariationOverTime : public engine::Component {
    ENGINE_COMPONENT(CurvyVariationOverTime)
public:
    static constexpr const char* kCurveAxisProperty = "_curveAxis";

    static void Describe(engine::TypeBuilder<CurvyVariationOverTime>& type);

    void Awake() override;
    void OnDestroy() override;

    void OnDistanceUpdated(float distance);

    const std::vector<CurveAxis>& interpolation() const { return m_interpolation; }
    float distance() const { return m_distance; }

private:
    void Subscribe(bool add);

    std::vector<CurveAxis> m_interpolation;
    float m_distance = 0.0f;
    std::int32_t m_curveAxisId = 0;
};

}  // namespace ZK::Effects
