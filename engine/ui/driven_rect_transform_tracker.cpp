#include "engine/ui/driven_rect_transform_tracker.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform& rect, DrivenTransformProperties properties) {
    const bool known = std::any_of(m_tracked.begin(), m_tracked.end(), [&rect](const Ref<RectTransform>& tracked) {
        return tracked.Get() == &rect;
    });
    if (!known) m_tracked.emplace_back(&rect);
    rect.SetDriven(driver, rect.drivenProperties() | properties);
}

void DrivenRectTransformTracker::Clear() {
    for (const Ref<RectTransform>& tracked : m_tracked) {
        if (RectTransform* rect = tracked.Get()) rect->SetDriven(nullptr, DrivenTransformProperties::None);
    }
    m_tracked.clear();
}

}  // namespace engine::ui
