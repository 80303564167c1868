/*
 * Moves a scroll list to one of its children. CenterInChild sets the content's anchored position
 * directly, while LerpToIndex and PlayTourLevels start routines that change the scroll rect's
 * normalized position frame by frame. The distance checks compare ChildY with ViewportY, both in
 * the button container's space. The routines fetch the scroll rect again after each wait, since it
 * may be gone by then.
 */
#include "screens/missions/scroll_move_to_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "foundation/util/globals.h"

namespace ZK::UI {

void ScrollMoveToItem::Describe(engine::TypeBuilder<ScrollMoveToItem>& type) {
    type.Field("m_indexMinItem", &ScrollMoveToItem::m_indexMinItem)
        .Field("m_indexMaxItem", &ScrollMoveToItem::m_indexMaxItem)
        .Field("m_transformContainerButton", &ScrollMoveToItem::m_transformContainerButton)
        .Field("m_offsetCenterScreen", &ScrollMoveToItem::m_offsetCenterScreen)
        .Field("m_scrollRect", &ScrollMoveToItem::m_scrollRect)
        .Field("m_easeMovement", &ScrollMoveToItem::m_easeMovement)
        .Field("m_timeTour", &ScrollMoveToItem::m_timeTour);
}

void ScrollMoveToItem::Awake() {
    // -1 means not set, and other values are kept. A container with 12 children gives a last index
    // of 11; an empty one gives -1 again, as does a missing container.
    if (m_indexMinItem == -1) m_indexMinItem = 0;
    const engine::ui::RectTransform* const container = m_transformContainerButton.Get();
    if (m_indexMaxItem == -1 && container) m_indexMaxItem = container->transform().childCount() - 1;
}

float ScrollMoveToItem::ChildY(const int index) const {
    const engine::ui::RectTransform* const container = m_transformContainerButton.Get();
    const engine::Transform* const child = container ? container->transform().GetChild(index) : nullptr;
    return child ? child->localPosition().y : 0.0f;
}

float ScrollMoveToItem::ViewportY() const {
    const engine::ui::RectTransform* const container = m_transformContainerButton.Get();
    const engine::ui::ScrollRect* const scroll = m_scrollRect.Get();
    if (!container || !scroll) return 0.0f;
    // The scroll rect's world position is converted into the container's space, so that it can be
    // compared with a child's local y.
    return container->transform().InverseTransformPoint(scroll->transform().position()).y;
}

float ScrollMoveToItem::GetPositionYContent(const int index) const {
    // Truncation goes towards zero: with a half height of 400, a child at 1000.7 gives 600 and one
    // at 389.5 gives -10.
    return std::trunc(ChildY(index) - static_cast<float>(Globals::SCREEN_HEIGHT / 2));
}

void ScrollMoveToItem::CenterInChild(const int index) {
    engine::ui::RectTransform* const view = content();
    // With the view at 300 and an offset of 0.5 the limit is 299.5: a child at 299.5 or lower
    // leaves the content where it is.
    if (!view || ChildY(index) <= ViewportY() - m_offsetCenterScreen) return;
    const glm::vec2 at = view->anchoredPosition();
    // The content moves against the child's direction: a result of 600 with an offset of 0.5 sets
    // y to -600.5. The x value is kept.
    view->SetAnchoredPosition({at.x, -GetPositionYContent(index) - m_offsetCenterScreen});
}

engine::Coroutine ScrollMoveToItem::LerpToIndex(int /*indexOrigin*/, const int indexDestination) {
    return StartCoroutine(Lerp(indexDestination));
}

engine::Routine ScrollMoveToItem::Lerp(const int indexDestination) {
    engine::ui::ScrollRect* const scroll = m_scrollRect.Get();
    const engine::ui::RectTransform* const view = content();
    const float height = view ? view->sizeDelta().y : 0.0f;
    // A missing content also ends here, because its height counts as 0; this keeps the divisions
    // below from dividing by zero. The routine still lasts one frame, so a caller can wait on it
    // as usual.
    if (!scroll || height <= 0.0f) {
        co_await engine::WaitForNextFrame();
        co_return;
    }
    // Both values are fractions of the content height. With a height of 2000, a view at 500 after
    // the offset and a child at 900, v is 0.25 and d is 0.45; from a start of 0.1 the target is
    // 0.3.
    const float v = (ViewportY() - m_offsetCenterScreen) / height;
    const float d = ChildY(indexDestination) / height;
    if (d <= v) {
        co_await engine::WaitForNextFrame();
        co_return;
    }
    const float start = scroll->verticalNormalizedPosition();
    const float target = start + d - v;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime();
        if (engine::ui::ScrollRect* const live = m_scrollRect.Get()) {
            // The last step can take t past 1, for example to 1.03; the cap makes the list stop at
            // the target.
            live->SetVerticalNormalizedPosition(start + std::min(t, 1.0f) * (target - start));
        }
        co_await engine::WaitForNextFrame();
    }
}

engine::Coroutine ScrollMoveToItem::PlayTourLevels() { return StartCoroutine(Tour()); }

engine::Routine ScrollMoveToItem::Tour() {
    if (engine::ui::ScrollRect* const scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    float elapsed = 0.0f;
    for (;;) {
        engine::ui::ScrollRect* const scroll = m_scrollRect.Get();
        // The tour ends when the position reads exactly 0. The fallback below writes that value
        // once the time is up, and a curve that reaches 0 earlier ends the tour sooner.
        if (!scroll || scroll->verticalNormalizedPosition() == 0.0f) co_return;
        elapsed += engine::Time::deltaTime();
        // With a tour time of 2 seconds, 0.5 elapsed gives 0.25 on the curve. A time of zero or
        // less gives 2, which is past the end, so the first pass jumps straight to 0.
        const float t = m_timeTour > 0.0f ? elapsed / m_timeTour : 2.0f;
        scroll->SetVerticalNormalizedPosition(t <= 1.0f ? m_easeMovement.Evaluate(t) : 0.0f);
        co_await engine::WaitForNextFrame();
    }
}

void ScrollMoveToItem::ResetScrollPosition() {
    if (engine::ui::ScrollRect* const scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
}

engine::ui::RectTransform* ScrollMoveToItem::content() const {
    const engine::ui::ScrollRect* const scroll = m_scrollRect.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

bool ScrollMoveToItem::enableRayCast() const {
    const engine::ui::Image* const image = GetComponent<engine::ui::Image>();
    return image && image->raycastTarget;
}

void ScrollMoveToItem::SetEnableRayCast(const bool enabled) const {
    if (engine::ui::Image* const image = GetComponent<engine::ui::Image>()) image->raycastTarget = enabled;
}

}  // namespace ZK::UI
