#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

// The local values and parent links of a transform and all its ancestors, to tell cheaply
// whether its world pose may have changed since it was captured. Short chains are kept
// inline, next to the rest of their owner's data.
class TransformSnapshot {
public:
    bool Matches(const Transform& node) const;
    void Capture(const Transform& node);
    void Clear() { m_count = 0; }

private:
    struct Node {
        const Transform* transform = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    static constexpr std::size_t kInline = 4;

    const Node& At(std::size_t index) const { return index < kInline ? m_inline[index] : m_deeper[index - kInline]; }

    std::array<Node, kInline> m_inline{};
    std::vector<Node> m_deeper;
    std::size_t m_count = 0;
};

}  // namespace engine
