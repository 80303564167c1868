/*
 * Records a transform's chain up to the root and later compares it with the live chain, node by
 * node from the transform upwards.
 */
#include "engine/core/transform_snapshot.h"

#include <cstring>

namespace engine {

namespace {

// Equal to the bit: cheaper than comparing floats one by one, and a NaN matches itself.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool TransformSnapshot::Matches(const Transform& node) const {
    std::size_t index = 0;
    for (const Transform* at = &node; at; at = at->parent(), ++index) {
        // The live chain is longer than the captured one. After Clear the count is 0, so this
        // fails at the first node.
        if (index == m_count) return false;
        const Node& kept = At(index);
        if (kept.transform != at || !Same(kept.position, at->localPosition()) ||
            !Same(kept.rotation, at->localRotation()) || !Same(kept.scale, at->localScale())) {
            return false;
        }
    }
    // A chain that has become shorter fails here: three nodes captured and two walked gives 2
    // against 3.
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

}  // namespace engine
