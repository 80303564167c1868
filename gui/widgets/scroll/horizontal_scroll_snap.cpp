/*
 * Lays items out at a fixed pitch and moves their common parent so that the chosen one rests at
 * the origin. GoToScreen only records the page and raises m_moving; Update then does the gliding,
 * and Settle ends it and notifies listeners. A drag clears m_moving, moves the content directly
 * and hands over to GoToScreen on release.
 */
#include "gui/widgets/scroll/horizontal_scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace {

// Closer than this to the target the glide ends on it.
constexpr float kSnapArrivedDistance = 0.25f;

}  // namespace

void HorizontalScrollSnap::Describe(engine::TypeBuilder<HorizontalScrollSnap>& type) {
    type.Field("m_content", &HorizontalScrollSnap::m_content)
        .Field("m_itemSpacing", &HorizontalScrollSnap::m_itemSpacing)
        .Field("m_transitionSpeed", &HorizontalScrollSnap::m_transitionSpeed)
        .Field("m_flickDistance", &HorizontalScrollSnap::m_flickDistance)
        .Field("onSelectionChangeEnd", &HorizontalScrollSnap::onSelectionChangeEnd)
        .Method("GoToScreen", &HorizontalScrollSnap::GoToScreen)
        .Method("ForceGoToScreen", &HorizontalScrollSnap::ForceGoToScreen);
}

void HorizontalScrollSnap::Awake() { LayOut(); }

// Gives null when no content is set, which the callers treat as an empty list.
engine::Transform* HorizontalScrollSnap::Content() const {
    engine::ui::RectTransform* const content = m_content.Get();
    return content ? &content->transform() : nullptr;
}

int HorizontalScrollSnap::itemCount() const {
    const engine::Transform* const content = Content();
    return content ? content->childCount() : 0;
}

std::vector<engine::GameObject*> HorizontalScrollSnap::ChildObjects() const {
    std::vector<engine::GameObject*> items;
    if (const engine::Transform* const content = Content()) {
        items.reserve(content->children().size());
        for (engine::Transform* const child : content->children()) items.push_back(&child->gameObject());
    }
    return items;
}

// The content moves against the index: at a spacing of 300, item 2 sits at x = 600 and needs the
// content at -600.
float HorizontalScrollSnap::TargetX(const int index) const { return -static_cast<float>(index) * m_itemSpacing; }

// The inner max keeps the upper bound from falling below 0 on an empty list, as std::clamp needs
// ordered bounds; the result is then 0.
int HorizontalScrollSnap::Clamped(const int index) const { return std::clamp(index, 0, std::max(itemCount() - 1, 0)); }

// Only x is replaced, so items keep their own height and depth.
void HorizontalScrollSnap::LayOut() const {
    const engine::Transform* const content = Content();
    if (!content) return;
    int slot = 0;
    for (engine::Transform* const child : content->children()) {
        glm::vec3 local = child->localPosition();
        local.x = static_cast<float>(slot++) * m_itemSpacing;
        child->SetLocalPosition(local);
    }
}

void HorizontalScrollSnap::AddChild(engine::GameObject* const item) {
    engine::Transform* const content = Content();
    if (!item || !content) return;
    item->transform().SetParent(content, false);
    LayOut();
}

engine::GameObject* HorizontalScrollSnap::RemoveChild(const int index) {
    engine::Transform* const content = Content();
    if (!content || index < 0 || index >= content->childCount()) return nullptr;
    // Taken before the item is detached, since the same index means the next item afterwards.
    engine::GameObject* const item = &content->GetChild(index)->gameObject();
    item->transform().SetParent(nullptr, true);
    LayOut();
    // Runs after the item has left, so it uses the new count: with three items and page 2,
    // removing one leaves page 1.
    m_currentPage = Clamped(m_currentPage);
    return item;
}

// The page changes at once, so currentPage already names the goal during the glide. A call in
// mid-glide just redirects it, and a call for the item already in place still raises the
// notification on the next Update.
void HorizontalScrollSnap::GoToScreen(const int index) {
    m_currentPage = Clamped(index);
    m_moving = true;
}

void HorizontalScrollSnap::ForceGoToScreen(const int index) {
    m_currentPage = Clamped(index);
    if (engine::Transform* const content = Content()) {
        glm::vec3 local = content->localPosition();
        local.x = TargetX(m_currentPage);
        content->SetLocalPosition(local);
    }
    Settle();
}

void HorizontalScrollSnap::Settle() {
    // Cleared before the listeners run, so that one of them can call GoToScreen and start a new
    // glide without having it cancelled here.
    m_moving = false;
    onSelectionChangeEnd.Invoke(m_currentPage);
}

void HorizontalScrollSnap::Update() {
    engine::Transform* const content = Content();
    if (!m_moving || !content) return;
    glm::vec3 local = content->localPosition();
    const float target = TargetX(m_currentPage);
    // At a speed of 8, a frame of 0.02 seconds covers 0.16 of what is left. The cap at 1 stops a
    // long frame from overshooting: 0.5 seconds would otherwise give 4.
    const float share = std::min(1.0f, m_transitionSpeed * engine::Time::unscaledDeltaTime());
    local.x += (target - local.x) * share;
    // Each step covers only a share of the rest, so the gap shrinks without quite closing; the
    // tolerance ends the glide and puts it exactly on target.
    const bool arrived = std::abs(target - local.x) < kSnapArrivedDistance;
    if (arrived) local.x = target;
    content->SetLocalPosition(local);
    // Comes after the position is written, so listeners find the content in its final place.
    if (arrived) Settle();
}

void HorizontalScrollSnap::OnBeginDrag(engine::ui::PointerEventData& /*eventData*/) {
    // Stops Update from pulling the content back while the pointer moves it.
    m_moving = false;
    if (const engine::Transform* const content = Content()) m_dragStartX = content->localPosition().x;
}

void HorizontalScrollSnap::OnDrag(engine::ui::PointerEventData& eventData) {
    engine::Transform* const content = Content();
    if (!content) return;
    glm::vec3 local = content->localPosition();
    local.x += eventData.delta.x;
    content->SetLocalPosition(local);
}

void HorizontalScrollSnap::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) {
    const engine::Transform* const content = Content();
    // The spacing is the divisor below, so it has to be above zero.
    if (!content || m_itemSpacing <= 0.0f) return;
    const float x = content->localPosition().x;
    const float moved = x - m_dragStartX;
    // From page 1 at -300, a drag to -380 rounds 1.27 to 1, the same page. It moved 80, at least
    // the default 60, and to the left, so the next item, 2, is chosen. GoToScreen clamps a flick
    // past either end.
    int next = engine::Mathf::RoundToInt(-x / m_itemSpacing);
    // A short flick still turns one item over.
    if (next == m_currentPage && std::abs(moved) >= m_flickDistance) next += moved < 0.0f ? 1 : -1;
    GoToScreen(next);
}
