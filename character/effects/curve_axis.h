#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"

namespace ZK::Effects {

// One bend of the curved world: a looping curve of value over time, walked by the distance run
// (`lenght` units of distance per unit of curve time), that bends along `axis`.
struct CurveAxis {
    engine::AnimationCurve interpolation;
    engine::Vector2 axis{0.0f};
    float lenght = 1024.0f;
    float m_distance = 0.0f;

    float distance() const { return m_distance; }
    // Walks the curve by a distance run; returns axis x its value there. A curve without keys gives zero.
    engine::Vector2 Advance(float delta);

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("interpolation", &CurveAxis::interpolation)
            .Field("axis", &CurveAxis::axis)
            .Field("lenght", &CurveAxis::lenght)
            .Field("m_distance", &CurveAxis::m_distance);
    }
};

}  // namespace ZK::Effects
