/*
 * Builds a horizontal row of items inside a scroll view, marks the one nearest the centre as
 * selected and glides the view to rest on an item. Initialize gives each item a holder with two
 * children, a transparent tap area and the item's copy; only the tap area's image is remembered,
 * and the holder is found again as its parent. OnValueChanged turns the content's offset into a
 * selection. Taps, slow flings and overscroll set a normalised start and target, and Update alone
 * moves the view between them once its horizontal velocity is zero.
 */
#include "gui/widgets/scroll/scroll_view_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/util/extension_methods.h"
#include "foundation/util/globals.h"
#include "gui/widgets/input/click_event_trigger.h"
#include "gui/widgets/scroll/scroll_texts.h"

using engine::ui::RectTransform;

namespace {

constexpr glm::vec2 kBuiltSpriteSize{150.0f, 150.0f};
constexpr float kSelectTime = 0.25f;
constexpr float kUnselectTime = 0.15f;
// A fling slower than this is caught and glides to the selected item.
constexpr float kSnapVelocity = 500.0f;
// Pulling past an end keeps this share of the fling.
constexpr float kOverScrollDamping = 0.35f;
// Bounds of the glide's step per frame, in normalised scroll units. The lower one keeps a glide
// with a tiny span moving; the upper one makes a glide across the full range take at least 100
// frames.
constexpr float kMinGlideStep = 0.0001f;
constexpr float kMaxGlideStep = 0.01f;

// Scales a tap area from where it is to `target` over `time` seconds of game time.
engine::Routine ScaleTo(engine::Transform& area, glm::vec3 target, float time) {
    const glm::vec3 start = area.localScale();
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::deltaTime();
        const float fraction = time > 0.0f ? engine::Mathf::Clamp01(elapsed / time) : 1.0f;
        area.SetLocalScale(glm::mix(start, target, fraction));
        if (fraction >= 1.0f) co_return;
        co_await engine::WaitForNextFrame();
    }
}

RectTransform& RectOf(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

void SetLocalZ(engine::Transform& transform, float z) {
    glm::vec3 position = transform.localPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

}  // namespace

void ScrollViewController::Describe(engine::TypeBuilder<ScrollViewController>& type) {
    type.Field("itemList", &ScrollViewController::itemList)
        .Field("itemPosition", &ScrollViewController::itemPosition)
        .Field("itemRotation", &ScrollViewController::itemRotation)
        .Field("m_spriteSize", &ScrollViewController::m_spriteSize)
        .Field("m_imageOverlap", &ScrollViewController::m_imageOverlap)
        .Field("m_selectedScale", &ScrollViewController::m_selectedScale)
        .Field("m_unselectedScale", &ScrollViewController::m_unselectedScale)
        .Field("m_selectedOffset", &ScrollViewController::m_selectedOffset)
        .Field("m_snapSpeed", &ScrollViewController::m_snapSpeed)
        .Field("m_initializeOnStart", &ScrollViewController::m_initializeOnStart)
        .Field("m_onSelectionChanged", &ScrollViewController::m_onSelectionChanged)
        .Field("m_boardIcons", &ScrollViewController::m_boardIcons)
        .Method("Initialize", &ScrollViewController::Initialize)
        .Method("DestroyElements", &ScrollViewController::DestroyElements)
        .Method("SetSelectedIndex", &ScrollViewController::SetSelectedIndex)
        .Method("OnValueChanged", &ScrollViewController::OnValueChanged)
        .Method("ForceSnap", &ScrollViewController::ForceSnap);
}

void ScrollViewController::Start() {
    // Without this flag Initialize has to be called from elsewhere; it is what fills m_scrollRect,
    // and Update does nothing while that is empty.
    if (m_initializeOnStart) Initialize();
}

// ---- Building -------------------------------------------------------------------------------

void ScrollViewController::Initialize() {
    // Replaces any value the field held, so the row is laid out with the built-in size. Elements
    // already built are not cleared here, so a rebuild needs DestroyElements first.
    m_spriteSize = kBuiltSpriteSize;
    m_scrollRect = GetComponent<engine::ui::ScrollRect>();
    halfSpriteSize = m_spriteSize.x * 0.5f;
    // Half the screen's width, in units where its height is SCREEN_HEIGHT. A 2:1 screen with a
    // height of 1000 gives 1000. The casts keep the aspect ratio from being cut to a whole number.
    centerPoint = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) *
                  static_cast<float>(Globals::SCREEN_HEIGHT) * 0.5f;
    RectTransform* content = m_scrollRect ? m_scrollRect->content.Get() : nullptr;
    if (!content) return;

    const float gaps = static_cast<float>(itemList.size()) - 1.0f;
    // Half a screen is left free on both sides so that the end items can reach the centre. With 5
    // items, an overlap of 30 and a centre of 1000 the width is 600 + 2000 - 120 = 2480; the items
    // then run from 1000 to 1480.
    content->SetSizeDelta({m_spriteSize.x * gaps + 2.0f * centerPoint - m_imageOverlap * gaps, 0.0f});
    float x = centerPoint;
    for (const auto& item : itemList) {
        // An empty entry keeps its place in the row but adds no image, so selection indices count
        // built items rather than entries of itemList.
        if (item) BuildItem(*item, x, content->transform());
        x += m_spriteSize.x - m_imageOverlap;
    }
}

void ScrollViewController::BuildItem(const engine::GameObject& item, float x, engine::Transform& content) {
    engine::World& world = gameObject().world();
    engine::GameObject* tapArea = world.CreateGameObject("");
    engine::GameObject* instance = world.Instantiate(item);
    ExtensionMethods::SetLayerRecursive(*tapArea, ScrollTexts::kUiLayer);
    ExtensionMethods::SetLayerRecursive(*instance, ScrollTexts::kUiLayer);

    engine::GameObject* holder = world.CreateGameObject(instance->name() + ScrollTexts::kPivotSuffix);
    holder->transform().SetParent(&content, false);
    RectTransform& holderRect = RectOf(*holder);
    // Anchored to the content's left edge, so x here is the same distance that centerPoint and the
    // selection test are measured in.
    holderRect.SetAnchorMin({0.0f, 0.5f});
    holderRect.SetAnchorMax({0.0f, 0.5f});
    holderRect.SetAnchoredPosition({x, 0.0f});

    RectTransform& areaRect = RectOf(*tapArea);
    auto* image = tapArea->AddComponent<engine::ui::Image>();
    // Invisible, yet still an image that can be a raycast target, which lets the tap area receive
    // clicks.
    image->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto* trigger = tapArea->AddComponent<ClickEventTrigger>();
    trigger->callback = Callback<engine::GameObject*>::Bind<&ScrollViewController::OnElementClicked>(this);

    for (engine::GameObject* child : {tapArea, instance}) {
        child->transform().SetParent(&holder->transform(), false);
        RectTransform& rect = RectOf(*child);
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta({1.0f, 1.0f});
        // Both children start at the unselected scale, but a later selection rescales only the tap
        // area.
        child->transform().SetLocalScale(m_unselectedScale);
    }
    areaRect.SetAnchoredPosition({0.0f, 0.0f});
    SetLocalZ(tapArea->transform(), 0.0f);
    // Set after parenting, because local values are relative to the holder.
    instance->transform().SetLocalPosition(itemPosition);
    instance->transform().SetLocalEulerAngles(itemRotation);
    m_itemImages.emplace_back(image);
}

void ScrollViewController::DestroyElements() {
    for (const auto& image : m_itemImages) {
        // The holder is the parent of both the tap area and the item's copy, so it is the object
        // to destroy. Images that are already gone are skipped.
        engine::Transform* holder = image ? image->transform().parent() : nullptr;
        if (holder) gameObject().world().Destroy(&holder->gameObject());
    }
    m_itemImages.clear();
}

// ---- Selection ------------------------------------------------------------------------------

bool ScrollViewController::IsImageIndex(int index) const {
    // Also false for an image that has been destroyed, so a true result means the entry can be
    // dereferenced.
    return index >= 0 && index < static_cast<int>(m_itemImages.size()) && m_itemImages[static_cast<std::size_t>(index)];
}

void ScrollViewController::ScaleTapArea(engine::ui::Image& image, glm::vec3 scale, float time) {
    // Ends a scaling still in progress, which would otherwise write the same scale each frame. It
    // stops every coroutine on the image, so others should not be run there.
    image.StopAllCoroutines();
    image.StartCoroutine(ScaleTo(image.transform(), scale, time));
}

// An index without an image is accepted: the old item is unselected, nothing takes its place, and
// the event is still raised with that index.
void ScrollViewController::SetSelectedIndex(int selected) {
    if (selected == m_selectedIndex) return;
    if (IsImageIndex(m_selectedIndex)) {
        engine::ui::Image& old = *m_itemImages[static_cast<std::size_t>(m_selectedIndex)];
        ScaleTapArea(old, m_unselectedScale, kUnselectTime);
        old.raycastTarget = true;
        SetLocalZ(old.transform(), 0.0f);
    }
    if (IsImageIndex(selected)) {
        engine::ui::Image& now = *m_itemImages[static_cast<std::size_t>(selected)];
        ScaleTapArea(now, m_selectedScale, kSelectTime);
        now.transform().SetAsLastSibling();
        // The selected item stops taking taps until another one is selected and the branch above
        // turns them on again.
        now.raycastTarget = false;
        SetLocalZ(now.transform(), m_selectedOffset);
    }
    m_selectedIndex = selected;
    m_onSelectionChanged.Invoke(selected, selected);
}

void ScrollViewController::OnValueChanged(glm::vec2 pos) {
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll || !scroll->content) return;
    const float contentX = scroll->content->anchoredPosition().x;
    int selected = m_selectedIndex;
    for (std::size_t i = 0; i < m_itemImages.size(); ++i) {
        const engine::ui::Image* image = m_itemImages[i].Get();
        const engine::Transform* holder = image ? image->transform().parent() : nullptr;
        const auto* holderRect = holder ? holder->gameObject().GetComponent<RectTransform>() : nullptr;
        // Distance of the holder from the centre after scrolling. With an overlap these windows
        // intersect and the lower index wins: for a pitch of 120, a half size of 75 and the
        // content at -60, items 0 and 1 are both 60 away and 0 is chosen. If none matches, the
        // selection stays.
        if (holderRect && std::abs(holderRect->anchoredPosition().x - centerPoint + contentX) < halfSpriteSize) {
            selected = static_cast<int>(i);
            break;
        }
    }
    SetSelectedIndex(selected);

    const float position = pos.x;
    if (position >= 0.0f && position <= 1.0f) return;
    // Only x is damped. The glide set up here leads back to the nearer end: a position of 1.2 gets
    // the target 1.
    scroll->SetVelocity(scroll->velocity() * glm::vec2(kOverScrollDamping, 1.0f));
    m_snapStartPosition = position;
    m_snapEndPosition = position < 0.0f ? 0.0f : 1.0f;
    m_isSnapping = true;
}

// ---- Gliding --------------------------------------------------------------------------------

float ScrollViewController::CurrentPosition() const {
    return m_scrollRect ? engine::Mathf::Clamp01(m_scrollRect->horizontalNormalizedPosition()) : 0.0f;
}

float ScrollViewController::TargetOf(const engine::GameObject& holder) const {
    const auto* rect = holder.GetComponent<RectTransform>();
    const float span = std::abs(lastPosition.x - centerPoint);
    // A single item is its own end.
    if (!rect || span == 0.0f) return 0.0f;
    // The item's share of the way from first to last, which needs a current lastPosition. With the
    // centre at 1000 and the last holder at 1480, a holder at 1240 gives 240 / 480 = 0.5.
    return std::min(std::abs(rect->anchoredPosition().x - centerPoint) / span, 1.0f);
}

void ScrollViewController::StartGlide(float target) {
    // The start serves only to size the steps in Update; the movement itself continues from the
    // view's live position.
    m_snapStartPosition = CurrentPosition();
    m_snapEndPosition = target;
    m_isSnapping = true;
}

const RectTransform* ScrollViewController::HolderOf(int index) const {
    if (!IsImageIndex(index)) return nullptr;
    const engine::Transform* holder = m_itemImages[static_cast<std::size_t>(index)]->transform().parent();
    return holder ? holder->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool ScrollViewController::UpdateLastPosition() {
    // With no items the index is -1, which HolderOf answers with null.
    const RectTransform* last = HolderOf(static_cast<int>(m_itemImages.size()) - 1);
    if (!last) return false;
    lastPosition = glm::vec3(last->anchoredPosition(), 0.0f);
    return true;
}

bool ScrollViewController::TargetSelected() {
    const RectTransform* selected = HolderOf(m_selectedIndex);
    // On failure a glide already set up keeps its target.
    if (!selected || !UpdateLastPosition()) return false;
    firstPosition = glm::vec3(selected->anchoredPosition(), 0.0f);
    StartGlide(TargetOf(selected->gameObject()));
    return true;
}

void ScrollViewController::ForceSnap() { TargetSelected(); }

void ScrollViewController::OnElementClicked(engine::GameObject* element) {
    const engine::Transform* holder = element ? element->transform().parent() : nullptr;
    // The last holder never moves; taking it now also serves a tap before any other glide.
    if (!holder || !UpdateLastPosition()) return;
    // Only the glide is started; the selection changes when OnValueChanged sees the item near the
    // centre.
    StartGlide(TargetOf(holder->gameObject()));
    engine::Log::Info(std::string(ScrollTexts::kElementClicked) + std::to_string(m_snapStartPosition) + " " +
                      std::to_string(m_snapEndPosition) + " " + (m_isSnapping ? "true" : "false"));
}

void ScrollViewController::OnBeginDrag(engine::ui::PointerEventData& /*eventData*/) { m_isSnapping = false; }

// Arms snapping without choosing a target; Update does that once the fling is slow enough.
void ScrollViewController::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) { m_isSnapping = true; }

void ScrollViewController::Update() {
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    if (!m_isSnapping || !scroll) return;
    const float velocity = scroll->velocity().x;
    if (velocity == 0.0f) {
        const float span = std::abs(m_snapStartPosition - m_snapEndPosition);
        // Proportional to the whole span, so the pace is even rather than easing out. With a speed
        // of 5, a frame of 0.02 s and a span of 0.5 the product 0.05 is cut to 0.01; a span of
        // 0.02 gives 0.002.
        const float step = std::clamp(m_snapSpeed * engine::Time::deltaTime() * span, kMinGlideStep, kMaxGlideStep);
        const float next = engine::Mathf::MoveTowards(scroll->horizontalNormalizedPosition(), m_snapEndPosition, step);
        scroll->SetHorizontalNormalizedPosition(next);
        // Practically a test for equality, which works because MoveTowards returns the target
        // itself once it is within one step.
        if (std::abs(next - m_snapEndPosition) <= std::numeric_limits<float>::denorm_min()) m_isSnapping = false;
    } else if (std::abs(velocity) < kSnapVelocity) {
        // Stopping x first lets the next frame enter the glide branch; vertical motion is kept.
        scroll->SetVelocity({0.0f, scroll->velocity().y});
        TargetSelected();
    }
}
