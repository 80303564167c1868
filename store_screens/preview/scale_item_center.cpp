/*
 * Rescales cached list items each frame by how far their world x lies from the pivot's. Awake
 * settles the pivot, Start collects the items and scales them once, and Update repeats only the
 * scaling. UpdateElements therefore has to run again when the content's children change.
 */
#include "store_screens/preview/scale_item_center.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace ZK::GUI {

void ScaleItemCenter::Describe(engine::TypeBuilder<ScaleItemCenter>& type) {
    type.Field("m_content", &ScaleItemCenter::m_content)
        .Field("m_pivotCenter", &ScaleItemCenter::m_pivotCenter)
        .Field("nameObject", &ScaleItemCenter::nameObject)
        .Field("m_distanceStartScale", &ScaleItemCenter::m_distanceStartScale)
        .Field("m_scaleCenter", &ScaleItemCenter::m_scaleCenter)
        .Field("m_scaleNormal", &ScaleItemCenter::m_scaleNormal)
        .Method("UpdateElements", &ScaleItemCenter::UpdateElements);
}

void ScaleItemCenter::Awake() {
    // An unassigned pivot falls back to the component's own object.
    if (!m_pivotCenter) m_pivotCenter = &gameObject();
}

void ScaleItemCenter::Start() {
    UpdateElements();
    Scale();
}

void ScaleItemCenter::Update() { Scale(); }

// The cached entries still belong to the previous content until UpdateElements runs.
void ScaleItemCenter::SetContent(engine::ui::RectTransform* const content) { m_content = content; }

void ScaleItemCenter::UpdateElements() {
    m_objectsToScale.clear();
    const engine::ui::RectTransform* const content = m_content.Get();
    if (!content) return;
    for (const engine::Transform* const child : content->transform().children()) {
        const engine::Transform* const found = child->Find(nameObject);
        m_objectsToScale.emplace_back(found ? &found->gameObject() : nullptr);
    }
}

float ScaleItemCenter::Weight(const float x, const float c, const float d) {
    // Written as a negation so that a NaN distance is refused along with zero and negative ones,
    // which keeps the division below valid.
    if (!(d > 0.0f) || x <= c - d || x >= c + d) return 0.0f;
    // With c 0 and d 10, an item at x 5 weighs 0.5 and one at -2 weighs 0.8.
    return std::clamp(1.0f - std::abs(x - c) / d, 0.0f, 1.0f);
}

void ScaleItemCenter::Scale() const {
    const engine::GameObject* const pivot = m_pivotCenter.Get();
    if (!pivot) return;
    const float c = pivot->transform().position().x;
    const glm::vec3 span = m_scaleCenter - m_scaleNormal;
    for (const engine::Ref<engine::GameObject>& entry : m_objectsToScale) {
        engine::GameObject* const item = entry.Get();
        if (!item) continue;
        engine::Transform& scaled = item->transform();
        // A normal scale of 1, a centre scale of 1.5 and a weight of 0.5 give 1 + 0.5 * 0.5 =
        // 1.25.
        scaled.SetLocalScale(m_scaleNormal + Weight(scaled.position().x, c, m_distanceStartScale) * span);
    }
}

}  // namespace ZK::GUI
