/*
 * Answers what size an object asks of its layout by going once through its components and offering
 * each live layout element's values to three separate picks. Because the picks are independent,
 * the minimum may come from one element and the preferred size from another. The single-size
 * getters run that same full pass, so a caller needing several sizes does better with
 * GetLayoutSizes.
 */
#include "engine/ui/layout/layout_utility.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui::LayoutUtility {

namespace {

// The highest-priority element that sets a value decides; the largest value among equals.
struct Pick {
    int priority = std::numeric_limits<int>::min();
    float value = 0.0f;
    bool found = false;

    // A negative candidate is dropped before priorities are compared, so an element that sets
    // nothing does not hide a lower one. Offers of 10 at priority 0, -1 at 5, 4 at 1 and 6 at 1
    // leave 10, 10, 4 and then 6.
    void Offer(float candidate, int candidatePriority) {
        if (candidate < 0.0f || (found && candidatePriority < priority)) return;
        if (!found || candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
            found = true;
        } else {
            value = std::max(value, candidate);
        }
    }
};

}  // namespace

LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis) {
    Pick min;
    Pick preferred;
    Pick flexible;
    for (const auto& component : rect.gameObject().components()) {
        const auto* element = ComponentCast<ILayoutElement>(component.get());
        if (!element || !component->isActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        min.Offer(axis == 0 ? element->minWidth() : element->minHeight(), priority);
        preferred.Offer(axis == 0 ? element->preferredWidth() : element->preferredHeight(), priority);
        flexible.Offer(axis == 0 ? element->flexibleWidth() : element->flexibleHeight(), priority);
    }
    // A minimum of 50 with a preferred size of 30 gives 50 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float GetMinSize(const RectTransform& rect, int axis) { return GetLayoutSizes(rect, axis).min; }

float GetPreferredSize(const RectTransform& rect, int axis) { return GetLayoutSizes(rect, axis).preferred; }

float GetFlexibleSize(const RectTransform& rect, int axis) { return GetLayoutSizes(rect, axis).flexible; }

}  // namespace engine::ui::LayoutUtility
