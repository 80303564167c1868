#pragma once

namespace engine::ui {

class RectTransform;

// The sizes the enabled layout elements on an object ask for, along axis 0 (x) or 1 (y): the
// highest-priority element that sets a value decides (the largest value among equals); unset
// sizes read 0, and the preferred size is never below the minimum.
namespace LayoutUtility {

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// All three in one pass over the object's components.
LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis);
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

}  // namespace LayoutUtility
}  // namespace engine::ui
