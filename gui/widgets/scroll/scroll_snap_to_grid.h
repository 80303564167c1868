#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

// Raised with the newly selected cell.
using OnSnapEndEvent = engine::ui::EventList<int>;

// Brings a horizontal scroll view over a grid to rest on a whole cell: once a fling is slower
// than 500 the nearest cell is chosen and the view glides to it, at most m_timeCenterItem of the
// normalised position per frame.
class ScrollSnapToGrid : public engine::Component,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ScrollSnapToGrid)
public:
    static void Describe(engine::TypeBuilder<ScrollSnapToGrid>& type);

    // Measures the grid at creation, so a snap before the first frame has its cell and length.
    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // Glides to the cell, clamped to the grid; raises the event only for a new selection.
    void ForceSnap(int index);
    // Jumps to the cell as given and always raises the event.
    void ForceSnapInstant(int index);
    void OnSetSelectedItem(int value);
    // A listener for trying the event out: logs the value.
    void TestCallback(int val);

    int selectedItem() const { return m_selectedItem; }
    bool isSnapping() const { return m_isSnapping; }
    float snapEndPosition() const { return m_snapEndPosition; }
    engine::ui::RectTransform* scrollContent();
    engine::Transform* GetContent();

    engine::Ref<engine::ui::GridLayoutGroup> m_gridLayoutGroup;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    OnSnapEndEvent m_onSelectedChanged;
    float m_timeCenterItem = 1.0f;

private:
    // The normalised position of a cell's left edge.
    float CellPosition(int cell) const;
    void ZeroVelocity();

    engine::Ref<engine::ui::RectTransform> m_scrollContent;
    glm::vec2 m_cellDistance{0.0f};
    float scrollLength = 0.0f;
    float m_snapEndPosition = 0.0f;
    bool m_isSnapping = false;
    int m_itemCount = 0;
    int m_selectedItem = -1;
};
