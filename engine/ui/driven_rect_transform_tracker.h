#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

class RectTransform;

// The parts of a rectangle that a component sets by itself, so that they are not edited by hand.
enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchorMinX = 1u << 3,
    AnchorMinY = 1u << 4,
    AnchorMaxX = 1u << 5,
    AnchorMaxY = 1u << 6,
    SizeDeltaX = 1u << 7,
    SizeDeltaY = 1u << 8,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// Records which rectangles a component drives and which of their parts; Clear gives them back.
// Each rectangle remembers its driver and the union of the driven parts (see RectTransform).
class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;
    ~DrivenRectTransformTracker() { Clear(); }

    void Add(const Object* driver, RectTransform& rect, DrivenTransformProperties properties);
    // Every rectangle added since the last clear is driven by nothing again.
    void Clear();
    int count() const { return static_cast<int>(m_tracked.size()); }

private:
    std::vector<Ref<RectTransform>> m_tracked;
};

}  // namespace engine::ui
