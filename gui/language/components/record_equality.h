#pragma once

#include <glm/glm.hpp>

#include "engine/math/color.h"
namespace Language::Components {

// Vectors and colours of records count as equal when their squared distance is below this.
inline constexpr float kRecordSquaredDistance = 1e-10f;

template <glm::length_t L>
bool NearlyEqual(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
    const glm::vec<L, float> difference = a - b;
    return glm::dot(difference, difference) < kRecordSquaredDistance;
}

inline bool NearlyEqual(const engine::Color& a, const engine::Color& b) {
    return NearlyEqual(glm::vec4(a.r, a.g, a.b, a.a), glm::vec4(b.r, b.g, b.b, b.a));
}

}  // namespace Language::Components
