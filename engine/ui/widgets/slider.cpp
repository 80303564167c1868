/*
 * Maps a pointer position to a value and the value back to anchors. A press or drag goes through
 * UpdateDrag to a 0..1 position, then SetNormalizedValue scales it to the limits, and Set clamps,
 * stores, redraws and notifies. Changes to the limits or the rounding pass through Set as well, so
 * the fill and handle stay in step with the value.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/math/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("onValueChanged", &Slider::onValueChanged);
}

// The value may have been loaded straight into its field, so it is clamped and drawn here, without
// telling listeners.
void Slider::OnEnable() { Set(m_value, false); }

float Slider::ClampValue(float value) const {
    const float clamped = Mathf::Clamp(value, m_minValue, m_maxValue);
    return m_wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == m_value) {
        // An unchanged value can still need a new position: 5 sits at 0.5 between 0 and 10, but at
        // 0.25 once the maximum is 20.
        UpdateVisuals();
        return;
    }
    m_value = clamped;
    // Drawn before the event, so listeners find the rectangles already at the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_minValue, m_maxValue, value)); }

void Slider::SetMinValue(float value) {
    m_minValue = value;
    SetValue(m_value);
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    SetValue(m_value);
}

int Slider::axis() const {
    return (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
}

bool Slider::reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

// Anchors grow rightwards and upwards, so reversed directions mirror the position. At 0.3 from
// right to left, shown is 0.7: the fill spans 0.7 to 1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
    const float shown = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    const auto i = static_cast<glm::length_t>(axis());
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->GetComponent<Image>();
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        if (image && image->type == ImageType::Filled) {
            // The amount is not mirrored, and the anchors stay at 0 and 1 so the image keeps its
            // full area.
            image->SetFillAmount(normalizedValue());
        } else if (reversed()) {
            anchorMin[i] = shown;
        } else {
            anchorMax[i] = shown;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        anchorMin[i] = anchorMax[i] = shown;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

// Measures against the parent, because the handle or fill itself moves with the value. With a
// width of 200 and a left edge at -100, a local x of -50 gives 50 / 200 = 0.25, or 0.75 when
// reversed.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    const RectTransform* container = moving ? moving->parentRect() : nullptr;
    if (!container) return;
    const Rect area = container->rect();
    const float length = axis() == 0 ? area.width : area.height;
    glm::vec2 local;
    if (length <= 0.0f || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position, local)) {
        return;
    }
    const float along = Mathf::Clamp01((local[axis()] - RectMin(area)[axis()]) / length);
    SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine::ui
