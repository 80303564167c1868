#pragma once

#include "engine/core/object.h"
#include "engine/ui/event_list.h"
#include "engine/ui/widgets/selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between minValue and maxValue (whole numbers when asked), set by code or by pressing
// and dragging along the handle's (else the fill's) parent rectangle. The fill rectangle spans
// from the start to the value and the handle sits at the value, both by their anchors (a filled
// image as the fill gets its fill amount instead). onValueChanged gets every new value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    static void Describe(TypeBuilder<Slider>& type);

    void OnEnable() override;

    float value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 between the limits (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    bool wholeNumbers() const { return m_wholeNumbers; }
    // Changing a limit or the rounding clamps the value again (and notifies when it changes).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    EventList<float> onValueChanged;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    int axis() const;
    bool reversed() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
};

}  // namespace engine::ui
