#include "engine/physics/transform_snapshot.h"

namespace engine::physics_detail {

namespace {

// Exact equality without early exits: most calls compare equal values.
template <glm::length_t L, class T, glm::qualifier Q>
bool Same(const glm::vec<L, T, Q>& a, const glm::vec<L, T, Q>& b) {
    bool same = true;
    for (glm::length_t i = 0; i < L; ++i) same &= a[i] == b[i];
    return same;
}

bool Same(const glm::quat& a, const glm::quat& b) {
    return (a.w == b.w) & (a.x == b.x) & (a.y == b.y) & (a.z == b.z);
}

}  // namespace

bool TransformSnapshot::Matches(const Transform& node) const {
    std::size_t index = 0;
    for (const Transform* at = &node; at; at = at->parent(), ++index) {
        if (index == m_count) return false;
        const Node& kept = At(index);
        const bool same = (kept.transform == at) & Same(kept.position, at->localPosition()) &
                          Same(kept.rotation, at->localRotation()) & Same(kept.scale, at->localScale());
        if (!same) return false;
    }
    return index == m_count;
}

void TransformSnapshot::Capture(const Transform& node) {
    m_count = 0;
    m_deeper.clear();
    for (const Transform* at = &node; at; at = at->parent()) {
        const Node kept{at, at->localPosition(), at->localRotation(), at->localScale()};
        if (m_count < kInline) {
            m_inline[m_count] = kept;
        } else {
            m_deeper.push_back(kept);
        }
        ++m_count;
    }
}

}  // namespace engine::physics_detail
