/*
 * Settles a horizontal scroll view on whole grid cells by means of one normalised target position.
 * Awake measures the pitch, cell count and content length that the later calculations rely on, so
 * it has to run before a snap. The end of a drag only arms snapping; Update waits for the fling to
 * slow, picks the nearest cell, stops the horizontal motion and glides over the following frames.
 * ForceSnap feeds the same glide with a given cell, while ForceSnapInstant sets the position
 * directly.
 */
#include "gui/widgets/scroll/scroll_snap_to_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gui/widgets/scroll/scroll_texts.h"

namespace {

// A fling slower than this is caught and snapped.
constexpr float kGridSnapVelocity = 500.0f;
// Closer than this to the target the glide ends on it.
constexpr float kGridArrivedDistance = 0.0005f;

}  // namespace

void ScrollSnapToGrid::Describe(engine::TypeBuilder<ScrollSnapToGrid>& type) {
    type.Field("m_gridLayoutGroup", &ScrollSnapToGrid::m_gridLayoutGroup)
        .Field("m_scrollRect", &ScrollSnapToGrid::m_scrollRect)
        .Field("m_onSelectedChanged", &ScrollSnapToGrid::m_onSelectedChanged)
        .Field("m_timeCenterItem", &ScrollSnapToGrid::m_timeCenterItem)
        .Method("ForceSnap", &ScrollSnapToGrid::ForceSnap)
        .Method("ForceSnapInstant", &ScrollSnapToGrid::ForceSnapInstant)
        .Method("TestCallback", &ScrollSnapToGrid::TestCallback);
}

engine::ui::RectTransform* ScrollSnapToGrid::scrollContent() {
    if (!m_scrollContent && m_scrollRect) m_scrollContent = m_scrollRect->content;
    return m_scrollContent.Get();
}

engine::Transform* ScrollSnapToGrid::GetContent() {
    engine::ui::RectTransform* content = scrollContent();
    return content ? &content->transform() : nullptr;
}

void ScrollSnapToGrid::Awake() {
    if (const engine::ui::GridLayoutGroup* grid = m_gridLayoutGroup.Get()) {
        m_cellDistance = grid->cellSize + grid->spacing;
        // Counted once, so children added to the grid later do not widen the range that snaps are
        // clamped to.
        m_itemCount = grid->transform().childCount();
    }
    if (const engine::ui::RectTransform* content = scrollContent()) scrollLength = content->rect().width;
}

float ScrollSnapToGrid::CellPosition(int cell) const {
    // With a pitch of 110 and a content length of 1100, cell 3 gives 330 / 1100 = 0.3.
    return m_cellDistance.x * static_cast<float>(cell) / scrollLength;
}

void ScrollSnapToGrid::ZeroVelocity() {
    glm::vec2 velocity = m_scrollRect->velocity();
    velocity.x = 0.0f;
    m_scrollRect->SetVelocity(velocity);
}

void ScrollSnapToGrid::Update() {
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return;
    const float position = scroll->horizontalNormalizedPosition();
    if (position < 0.0f || position > 1.0f) {
        // Halved on each frame spent past an end: a fling of 800 becomes 400, which the check
        // below already treats as slow enough to catch.
        glm::vec2 velocity = scroll->velocity();
        velocity.x *= 0.5f;
        scroll->SetVelocity(velocity);
    }
    if (!m_isSnapping) return;
    const float velocity = scroll->velocity().x;
    if (velocity == 0.0f) {
        float next = engine::Mathf::MoveTowards(position, m_snapEndPosition, m_timeCenterItem);
        if (std::abs(next - m_snapEndPosition) < kGridArrivedDistance) {
            next = m_snapEndPosition;
            m_isSnapping = false;
        }
        scroll->SetHorizontalNormalizedPosition(next);
    } else if (std::abs(velocity) < kGridSnapVelocity) {
        // A velocity of exactly zero is what sends the next Update into the glide branch above.
        ZeroVelocity();
        const engine::ui::RectTransform* content = scrollContent();
        // The content moves left as the view scrolls right, hence the minus: x = -260 with a pitch
        // of 110 gives 2.36, so cell 2.
        const float cells = content ? -content->anchoredPosition().x / m_cellDistance.x : 0.0f;
        // The inner max keeps the upper bound at 0 for an empty grid, as std::clamp needs low <=
        // high.
        const int cell = std::clamp(engine::Mathf::RoundToInt(cells), 0, std::max(m_itemCount - 1, 0));
        m_snapEndPosition = CellPosition(cell);
        OnSetSelectedItem(cell);
    }
}

void ScrollSnapToGrid::OnBeginDrag(engine::ui::PointerEventData& /*eventData*/) { m_isSnapping = false; }

void ScrollSnapToGrid::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) { m_isSnapping = true; }

void ScrollSnapToGrid::ForceSnap(int index) {
    if (m_scrollRect) ZeroVelocity();
    const int cell = std::clamp(index, 0, std::max(m_itemCount - 1, 0));
    m_snapEndPosition = CellPosition(cell);
    OnSetSelectedItem(cell);
    m_isSnapping = true;
}

void ScrollSnapToGrid::ForceSnapInstant(int index) {
    if (m_scrollRect) {
        ZeroVelocity();
        m_scrollRect->SetHorizontalNormalizedPosition(CellPosition(index));
    }
    m_selectedItem = index;
    m_onSelectedChanged.Invoke(index);
}

void ScrollSnapToGrid::OnSetSelectedItem(int value) {
    if (value == m_selectedItem) return;
    // Stored before the event, so a listener reading selectedItem() sees the new cell.
    m_selectedItem = value;
    m_onSelectedChanged.Invoke(value);
}

void ScrollSnapToGrid::TestCallback(int val) { engine::Log::Info(ScrollTexts::kTestCallback + std::to_string(val)); }
