#include "character/effects/curve_axis.h"

namespace ZK::Effects {

engine::Vector2 CurveAxis::Advance(const float delta) {
    m_distance += delta / lenght;
    if (interpolation.length() == 0) return engine::Vector2(0.0f);
    const float loop = interpolation.keys().back().time;
    // A curve that ends at time 0 or before cannot loop; it is held where it is.
    if (loop > 0.0f) {
        while (m_distance >= loop) m_distance -= loop;
    }
    return axis * interpolation.Evaluate(m_distance);
}

}  // namespace ZK::Effects
