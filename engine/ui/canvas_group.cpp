#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/component_cast.h"

namespace engine::ui {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::IsRaycastLocationValid(glm::vec2 /*screenPoint*/) const { return blocksRaycasts; }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* node = &object.transform(); node; node = node->parent()) {
        for (const auto& component : node->gameObject().components()) {
            const auto* group = ComponentCast<CanvasGroup>(component.get());
            if (!group || !group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine::ui
