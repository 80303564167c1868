/*
 * Resolves a transform by exact name with a recursive pre-order walk that returns at the first
 * match.
 */
#include "character/attachment/find_active_transform.h"

#include "engine/core/game_object.h"

namespace ZK::Attachment {

engine::Transform* FindActiveTransform(engine::Transform& root, const std::string_view name) {
    // Checked before the name, so a matching transform that is inactive is not returned.
    if (!root.gameObject().activeInHierarchy()) return nullptr;
    if (root.gameObject().name() == name) return &root;
    for (engine::Transform* const child : root.children()) {
        if (engine::Transform* const found = FindActiveTransform(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace ZK::Attachment
