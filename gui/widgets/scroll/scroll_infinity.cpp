/*
 * Makes a finite row of elements scroll without end by shifting those that leave one side by a
 * whole row length to the other. Sibling order is changed along with position, because the search
 * for the centre element reads siblings from left to right. Drags and clicks set
 * m_currentMovement, CenterRoutine glides an element to the view's origin and sets it back to
 * inactive, and m_semaphoreRutine keeps two glides from overlapping. Each frame also scales the
 * elements' first children by their distance from a pivot. Public calls may come before Start, so
 * they run the one-time setup themselves.
 */
#include "gui/widgets/scroll/scroll_infinity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gui/widgets/scroll/list_pool.h"

using engine::ui::DrivenTransformProperties;
using engine::ui::RectTransform;

namespace {

// The screen width the flick length is given for.
constexpr float kReferenceScreenWidth = 480.0f;
// Snapping waits until the view is slower than this (content units per second).
constexpr float kInfinitySnapVelocity = 100.0f;

// Where a point of a child's local space lands in its parent's.
glm::vec3 ToParent(const engine::Transform& child, const glm::vec3& point) {
    // Scale comes first, then rotation, then the offset; another order would put the point
    // elsewhere for a scaled or turned child.
    return child.localPosition() + child.localRotation() * (child.localScale() * point);
}

float XIn(const glm::mat4& contentTo, const engine::Transform& child) {
    // The child must sit directly under the content, because its local position is read as a point
    // in content space. The caller passes the matrix so that one can serve many children.
    return (contentTo * glm::vec4(child.localPosition(), 1.0f)).x;
}

float WidthOf(const engine::Transform& child) {
    const auto* rect = child.gameObject().GetComponent<RectTransform>();
    // A child without a rect counts as having no width.
    return rect ? rect->rect().width : 0.0f;
}

}  // namespace

void ScrollInfinity::Describe(engine::TypeBuilder<ScrollInfinity>& type) {
    type.Field("m_spacing", &ScrollInfinity::m_spacing)
        .Field("m_elementSizeMin", &ScrollInfinity::m_elementSizeMin)
        .Field("m_startingElement", &ScrollInfinity::m_startingElement)
        .Field("m_treshold", &ScrollInfinity::m_treshold)
        .Field("m_speedTransition", &ScrollInfinity::m_speedTransition)
        .Field("m_forceDragForDistance", &ScrollInfinity::m_forceDragForDistance)
        .Field("m_distanceForceDrag", &ScrollInfinity::m_distanceForceDrag)
        .Field("m_pivotCenter", &ScrollInfinity::m_pivotCenter)
        .Field("m_distanceStartScale", &ScrollInfinity::m_distanceStartScale)
        .Field("m_scaleCenter", &ScrollInfinity::m_scaleCenter)
        .Field("m_scaleNormal", &ScrollInfinity::m_scaleNormal)
        .Method("NextElementOnClick", &ScrollInfinity::NextElementOnClick)
        .Method("PrevElementOnClick", &ScrollInfinity::PrevElementOnClick);
}

RectTransform* ScrollInfinity::rectTransform() {
    // Fetched on first use, because OnEnable asks for it without going through SetUpOnce.
    if (!m_rectTranform) m_rectTranform = GetComponent<RectTransform>();
    return m_rectTranform.Get();
}

// ---- Lifecycle ------------------------------------------------------------------------------

void ScrollInfinity::Start() { SetUpOnce(); }

void ScrollInfinity::SetUpOnce() {
    if (m_setUp) return;
    // Set before the work starts: CenterInItem calls SetUpOnce again, and without the flag the two
    // would call each other without end.
    m_setUp = true;
    m_scrollRect = GetComponent<engine::ui::ScrollRect>();
    m_content = m_scrollRect ? m_scrollRect->content : nullptr;
    // With no pivot set, closeness is measured from this object itself.
    if (!m_pivotCenter) m_pivotCenter = &gameObject();
    CenterInItem(m_startingElement);
    Init();
}

void ScrollInfinity::OnEnable() { MarkForRebuild(); }

void ScrollInfinity::OnDisable() {
    // Gives up the claim on the rect properties that LayoutElements registered.
    m_tracker.Clear();
    MarkForRebuild();
}

void ScrollInfinity::OnDestroy() {
    // The listener captures this object, so it must not outlive it. An id of 0 means that none was
    // added.
    if (m_scrollRect && m_scrollListener != 0) m_scrollRect->onValueChanged.RemoveListener(m_scrollListener);
}

void ScrollInfinity::MarkForRebuild() {
    if (RectTransform* own = rectTransform()) engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*own);
}

// Runs again after an element is added or removed, so all that depends on the set of elements is
// rebuilt here.
void ScrollInfinity::Init() {
    InitElementsAndSize();
    // Passed only once, which protects the scaling below as well: repeated on each Init, it would
    // multiply the flick length again. A length of 100 becomes 200 on a screen 960 wide.
    if (m_scrollRect && m_scrollListener == 0) {
        m_scrollListener = m_scrollRect->onValueChanged.AddListener([this](glm::vec2) { OnScroll(); });
        m_distanceForceDrag = m_distanceForceDrag * static_cast<float>(engine::Screen::width()) / kReferenceScreenWidth;
    }
    // Makes the next scroll measure the pitch again for the new row.
    m_hasDisabledGridComponents = false;
    m_currentMovement = MovementScroll::inactive;
    m_objectsToScale.clear();
    for (const auto& element : m_rectChildren) {
        // It is the first child that gets scaled, not the element, so the element's own scale
        // stays out of it. Elements without children are skipped.
        if (element && element->transform().childCount() > 0) {
            m_objectsToScale.emplace_back(&element->transform().GetChild(0)->gameObject());
        }
    }
}

// ---- Layout ---------------------------------------------------------------------------------

void ScrollInfinity::GetChilds(const engine::Transform& parent, std::vector<RectTransform*>& childs) {
    childs.clear();
    // Borrowed for this call and handed back at the end, so the loop needs no new list each time.
    std::vector<engine::ui::ILayoutIgnorer*>* ignorers = ListPool<engine::ui::ILayoutIgnorer*>::Get();
    for (const engine::Transform* child : parent.children()) {
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        // Leaves before anything is collected, so the borrowed list is still empty for the next
        // child.
        if (!rect || !child->gameObject().activeInHierarchy()) continue;
        for (const auto& component : child->gameObject().components()) {
            auto* ignorer = engine::ui::ComponentCast<engine::ui::ILayoutIgnorer>(component.get());
            if (ignorer) ignorers->push_back(ignorer);
        }
        const auto ignores = [](const engine::ui::ILayoutIgnorer* ignorer) { return ignorer->ignoreLayout(); };
        // A child is left out only if it has ignorers and all of them ask for it; one that answers
        // false keeps it in. The empty test is needed because all_of is true for an empty range.
        const bool excluded = !ignorers->empty() && std::all_of(ignorers->begin(), ignorers->end(), ignores);
        if (!excluded) childs.push_back(rect);
        // Without this the next child would be judged by the ignorers of this one as well.
        ignorers->clear();
    }
    ListPool<engine::ui::ILayoutIgnorer*>::Release(ignorers);
}

void ScrollInfinity::InitElementsAndSize() {
    if (!m_content) return;
    GetChilds(m_content->transform(), m_childScratch);
    m_rectChildren.assign(m_childScratch.begin(), m_childScratch.end());
    LayoutElements();
    const int childCount = m_content->transform().childCount();
    // Five elements of width 100 with spacing 10 give 550, and taking off the gap after the last
    // leaves 540.
    float width = static_cast<float>(childCount) * (m_elementSizeMin.x + m_spacing);
    if (!m_rectChildren.empty()) width -= m_spacing;
    m_content->SetSizeWithCurrentAnchors(engine::ui::RectAxis::Horizontal, width);
    m_elementsCount = static_cast<int>(m_rectChildren.size());
}

void ScrollInfinity::LayoutElements() {
    // Starts from an empty tracker, so elements that have left the row are no longer claimed. The
    // caller has already checked that there is a content.
    m_tracker.Clear();
    m_tracker.Add(this, *m_content, DrivenTransformProperties::SizeDeltaX);
    const float pitch = m_elementSizeMin.x + m_spacing;
    for (std::size_t i = 0; i < m_rectChildren.size(); ++i) {
        RectTransform& element = *m_rectChildren[i];
        m_tracker.Add(this, element, DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition);
        // With a pitch of 110, element 2 starts 220 from the left edge.
        const float inset = static_cast<float>(i) * pitch;
        element.SetInsetAndSizeFromParentEdge(engine::ui::RectEdge::Left, inset, m_elementSizeMin.x);
        // Axis 1 is the vertical one, so the height is the element's own minimum height, set half
        // of m_elementSizeMin.y below the top.
        element.SetInsetAndSizeFromParentEdge(engine::ui::RectEdge::Top, m_elementSizeMin.y * 0.5f,
                                              engine::ui::LayoutUtility::GetMinSize(element, 1));
    }
}

// Lays the row out first, so the child's position is current when it is read. An index outside the
// row, -1 included, still refreshes the layout but leaves the content where it is.
void ScrollInfinity::CenterInItem(int index) {
    SetUpOnce();
    InitElementsAndSize();
    if (!m_content || index < 0 || index >= m_content->transform().childCount()) return;
    engine::Transform& content = m_content->transform();
    glm::vec3 position = content.localPosition();
    // An element at x = 220 puts the content at -220, which cancels out the element's offset.
    position.x = -content.GetChild(index)->localPosition().x;
    content.SetLocalPosition(position);
}

// ---- Elements -------------------------------------------------------------------------------

void ScrollInfinity::AddElement(const engine::GameObject& element, int position, bool centerInItem) {
    SetUpOnce();
    if (!m_content) return;
    // Read before the copy goes in, while the indices still describe the row on screen.
    const int centre = centerInItem ? position : GetCenterElementIndex();
    engine::GameObject* copy = gameObject().world().Instantiate(element, &m_content->transform(), false);
    if (position == -1) {
        // A position of -1 means the end of the row.
        copy->transform().SetAsLastSibling();
    } else {
        copy->transform().SetSiblingIndex(position);
    }
    CenterInItem(centre);
    ++number;
    // The running number is appended so that copies of the same element get different names.
    copy->SetName(copy->name() + std::to_string(number));
    // Needed after the insertion, so that the copy is counted for looping and its child is scaled
    // too.
    Init();
}

void ScrollInfinity::RemoveElement(engine::GameObject& element, int position) {
    SetUpOnce();
    // Destroyed at once and not at the end of the frame, so the layout that follows no longer
    // counts the element.
    gameObject().world().DestroyImmediate(&element);
    // A position of -1 skips the centring, and only Init then renews the layout.
    if (position != -1) CenterInItem(position);
    Init();
}

// ---- Recycling ------------------------------------------------------------------------------

glm::mat4 ScrollInfinity::ContentToView() const {
    // Applied from right to left: content space to world, then world to the scroll rect's space.
    // Both objects must exist, which callers check beforehand.
    return m_scrollRect->transform().worldToLocalMatrix() * m_content->transform().localToWorldMatrix();
}

float ScrollInfinity::ViewX(const engine::Transform& child) const { return XIn(ContentToView(), child); }

void ScrollInfinity::DisableGridComponents() {
    // Valid only while the first two elements are still neighbours in layout order, so it is
    // measured before anything is recycled and then kept until the next Init. The caller makes
    // sure that there are two.
    m_recordOffsetX = m_rectChildren[1]->anchoredPosition().x - m_rectChildren[0]->anchoredPosition().x;
    // Half the length of the loop: a pitch of 110 with five elements gives 275.
    m_disableMarginX = m_recordOffsetX * static_cast<float>(m_elementsCount) * 0.5f;
    m_hasDisabledGridComponents = true;
}

void ScrollInfinity::OnScroll() {
    // The pitch needs two elements; with fewer there is nothing to loop.
    if (!m_content || m_rectChildren.size() < 2) return;
    if (!m_hasDisabledGridComponents) DisableGridComponents();
    engine::Transform& content = m_content->transform();
    const float loop = m_recordOffsetX * static_cast<float>(m_elementsCount);
    // Taken once for the whole pass, as recycling moves the elements and not the content. The loop
    // goes over m_rectChildren, so changing the sibling order does not disturb it.
    const glm::mat4 toView = ContentToView();
    for (const auto& handle : m_rectChildren) {
        RectTransform* element = handle.Get();
        if (!element) continue;
        const float x = XIn(toView, element->transform());
        // The extra m_treshold applies on this side only, so the two limits are not symmetrical
        // when it is not zero.
        if (x > m_disableMarginX + m_treshold) {
            m_newAnchoredPosition = element->anchoredPosition() - glm::vec2(loop, 0.0f);
            element->SetAnchoredPosition(m_newAnchoredPosition);
            // The element that left on the right now leads the row, so the last sibling becomes
            // the first to keep the order from left to right.
            content.GetChild(content.childCount() - 1)->SetAsFirstSibling();
        } else if (x < -m_disableMarginX) {
            m_newAnchoredPosition = element->anchoredPosition() + glm::vec2(loop, 0.0f);
            // With a margin of 275 and a loop of 550, an element at -280 reappears at 270.
            element->SetAnchoredPosition(m_newAnchoredPosition);
            // The mirror case: the first sibling goes last because its element now ends the row.
            content.GetChild(0)->SetAsLastSibling();
        }
    }
}

// ---- Centre element -------------------------------------------------------------------------

int ScrollInfinity::GetCenterElementIndex() const {
    if (m_elementsCount == 0 || !m_content || !m_scrollRect) return 0;
    const engine::Transform& content = m_content->transform();
    const int count = content.childCount();
    if (count == 0) return 0;
    // Left edge of the first child in view space, assuming its pivot is in the middle. Only this
    // position is looked up; later edges are added up from the widths.
    float a = XIn(ContentToView(), *content.GetChild(0)) - WidthOf(*content.GetChild(0)) * 0.5f;
    for (int i = 0; i < count; ++i) {
        // Widths of 100, spacing 20 and a first child at -120 start the edge at -170. The next
        // edges are -60 and 50, so the origin falls within index 1.
        const float b = a + WidthOf(*content.GetChild(i)) + m_spacing * 0.5f;
        // Covers a row that starts to the right of the origin as well as an origin within the
        // first element.
        if (i == 0 && b > 0.0f) return 0;
        // The second test picks the last element when the row ends before the origin.
        if ((a < 0.0f && b > 0.0f) || (i == count - 1 && a < 0.0f)) return i;
        a = b;
    }
    return 0;
}

// The id stays with the object, while its index changes as siblings are recycled, so this is what
// shows whether the centre has changed since a drag or click began.
int ScrollInfinity::GetCenterElementID() const {
    if (!m_content) return 0;
    const engine::Transform* child = m_content->transform().GetChild(GetCenterElementIndex());
    return child ? child->gameObject().GetInstanceID() : 0;
}

// ---- Dragging and stepping ------------------------------------------------------------------

void ScrollInfinity::OnBeginDrag(engine::ui::PointerEventData& /*eventData*/) {
    m_currentMovement = MovementScroll::drag;
    if (!m_forceDragForDistance) return;
    m_touchCount = 0;
    // CenterRoutine compares this with the centre element after the release.
    m_idButtonCenter = GetCenterElementID();
}

void ScrollInfinity::OnDrag(engine::ui::PointerEventData& eventData) {
    if (!m_forceDragForDistance) return;
    if (m_touchCount == kTouchesKept) {
        // When the buffer is full, the oldest position drops out and the last slot becomes free. A
        // flick is therefore judged by the latest movement and not by the whole drag.
        std::rotate(m_listTouches.begin(), m_listTouches.begin() + 1, m_listTouches.end());
        --m_touchCount;
    }
    m_listTouches[m_touchCount++] = eventData.position;
}

void ScrollInfinity::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) {
    if (m_forceDragForDistance && m_touchCount > 0) {
        const glm::vec2 first = m_listTouches[0];
        const glm::vec2 last = m_listTouches[m_touchCount - 1];
        if (glm::distance(first, last) > m_distanceForceDrag) {
            // A pointer moving right drags the earlier element into view, so the step goes left,
            // to the lower index.
            m_currentMovement = first.x < last.x ? MovementScroll::left : MovementScroll::right;
            return;
        }
    }
    // No flick, so the routine settles on whichever element is in the centre.
    m_currentMovement = MovementScroll::endDrag;
}

void ScrollInfinity::NextElementOnClick() { StepOnClick(MovementScroll::right); }

void ScrollInfinity::PrevElementOnClick() { StepOnClick(MovementScroll::left); }

void ScrollInfinity::StepOnClick(MovementScroll movement) {
    SetUpOnce();
    // A click is dropped while a drag, a release or a glide is still in progress, so clicks do not
    // queue up.
    if (m_semaphoreRutine || m_currentMovement != MovementScroll::inactive) return;
    // Recorded right before the routine compares it, so the centre counts as unchanged and the
    // click moves one element on.
    m_idButtonCenter = GetCenterElementID();
    m_currentMovement = movement;
    StartCoroutine(CenterRoutine());
}

// ---- Every frame ----------------------------------------------------------------------------

void ScrollInfinity::Update() {
    const bool released = m_currentMovement == MovementScroll::endDrag || m_currentMovement == MovementScroll::left ||
                          m_currentMovement == MovementScroll::right;
    // The flag keeps a second glide from starting on the frames while the first one runs.
    if (released && !m_semaphoreRutine && m_scrollRect) {
        const glm::vec2 velocity = m_scrollRect->velocity();
        if (velocity.x < kInfinitySnapVelocity || velocity.y < kInfinitySnapVelocity) StartCoroutine(CenterRoutine());
    }
    UpdateScaleItemCenter();
}

engine::Routine ScrollInfinity::CenterRoutine() {
    if (m_semaphoreRutine) co_return;
    m_semaphoreRutine = true;
    int target = GetCenterElementIndex();
    // The step applies only if the centre is still the one from the start. With index 2 in the
    // centre, right leads to 3; if the drag itself already brought a new element to 2, the glide
    // just centres that one.
    if (m_idButtonCenter == GetCenterElementID()) {
        if (m_currentMovement == MovementScroll::right) ++target;
        if (m_currentMovement == MovementScroll::left) --target;
    }
    engine::Transform* content = m_content ? &m_content->transform() : nullptr;
    // A step with no neighbour on that side does nothing.
    if (!content || target < 0 || target >= content->childCount()) {
        m_currentMovement = MovementScroll::inactive;
        // Both this and the movement have to be reset on this way out too, or later clicks would
        // be refused.
        m_semaphoreRutine = false;
        co_return;
    }
    // Signed distance from the view's origin: an element at 110 sends the content 110 to the left.
    const float distance = ViewX(*content->GetChild(target));
    const float direction = distance > 0.0f ? -1.0f : 1.0f;
    const float length = std::abs(distance);
    float elapsed = 0.0f;
    float applied = 0.0f;
    float progress = 0.0f;
    while (progress < 1.0f) {
        elapsed += engine::Time::deltaTime();
        // No glide time means the whole way at once.
        progress = m_speedTransition > 0.0f ? std::min(elapsed / m_speedTransition, 1.0f) : 1.0f;
        const float next = length * progress;
        // Moves by the part not yet applied, so the steps add up to the full length and other
        // movement of the content is kept. For a length of 110, progress of 0.25 and then 0.6
        // gives steps of 27.5 and 38.5.
        content->Translate(glm::vec3(direction * (next - applied), 0.0f, 0.0f));
        applied = next;
        co_await engine::WaitForNextFrame();
    }
    // Back to inactive, or Update would start another glide on the next frame.
    m_currentMovement = MovementScroll::inactive;
    m_semaphoreRutine = false;
}

void ScrollInfinity::UpdateScaleItemCenter() {
    const engine::GameObject* pivot = m_pivotCenter.Get();
    if (!pivot) return;
    // World space, because the pivot need not belong to the scroll view.
    const float center = pivot->transform().position().x;
    const float range = m_distanceStartScale;
    const engine::Transform* content = m_content ? &m_content->transform() : nullptr;
    // Computed once per frame and shared by the elements; only a child found outside the content
    // asks for its own world position.
    const glm::mat4 contentToWorld = content ? content->localToWorldMatrix() : glm::mat4(1.0f);
    for (const auto& handle : m_objectsToScale) {
        engine::GameObject* object = handle.Get();
        if (!object) continue;
        // The first child of an element of the content: two steps from the content's space.
        const engine::Transform& child = object->transform();
        const engine::Transform* element = child.parent();
        const float x = element && element->parent() == content
                            ? (contentToWorld * glm::vec4(ToParent(*element, child.localPosition()), 1.0f)).x
                            : child.position().x;
        // A range of 0 makes this false for any x, so the division below is not reached.
        const bool near = center - range < x && x < center + range;
        // Falls from 1 at the pivot to 0 at the edge of the range: 50 away with a range of 200
        // gives 0.75.
        const float t = engine::Mathf::Clamp01(near ? 1.0f - std::abs(x - center) / range : 0.0f);
        // At 0.75 the scale lies three quarters of the way from m_scaleNormal to m_scaleCenter.
        object->transform().SetLocalScale(m_scaleNormal + (m_scaleCenter - m_scaleNormal) * t);
    }
}
