#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"
#include "engine/ui/events/event_interfaces.h"
#include "gui/widgets/scroll/scroll_icon.h"

namespace engine::ui {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

// Raised with the new selected index, twice.
using ScrollViewSelectionChange = engine::ui::EventList<int, int>;

// A carousel built from item templates on the horizontal scroll view of its object: the item
// under the middle of the screen is selected while scrolling (its tap area grows and stops taking
// taps), a tap on another item glides to it, a slow fling glides to the selected one and pulling
// past an end damps the fling and glides back to that end.
class ScrollViewController : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ScrollViewController)
public:
    static void Describe(engine::TypeBuilder<ScrollViewController>& type);

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // Builds one holder with a tap area and an item instance per template.
    void Initialize();
    // Destroys every holder with its item.
    void DestroyElements();
    void SetSelectedIndex(int selected);
    // The scroll view's value-changed listener.
    void OnValueChanged(glm::vec2 pos);
    // The tap callback of every tap area.
    void OnElementClicked(engine::GameObject* element);
    // Glides to the selected item.
    void ForceSnap();

    int selectedIndex() const { return m_selectedIndex; }
    void SetSelectedIndexField(int index) { m_selectedIndex = index; }
    ScrollViewSelectionChange& OnSelectionChanged() { return m_onSelectionChanged; }
    bool isSnapping() const { return m_isSnapping; }
    float snapStartPosition() const { return m_snapStartPosition; }
    float snapEndPosition() const { return m_snapEndPosition; }
    const std::vector<engine::Ref<engine::ui::Image>>& itemImages() const { return m_itemImages; }

    std::vector<engine::Ref<engine::GameObject>> itemList;
    glm::vec3 itemPosition{0.0f};
    glm::vec3 itemRotation{0.0f};
    glm::vec2 m_spriteSize{62.0f, 62.0f};
    float m_imageOverlap = 0.0f;
    glm::vec3 m_selectedScale{250.0f, 250.0f, 250.0f};
    glm::vec3 m_unselectedScale{150.0f, 150.0f, 150.0f};
    float m_selectedOffset = -5.0f;
    float m_snapSpeed = 1.0f;
    bool m_initializeOnStart = true;
    ScrollViewSelectionChange m_onSelectionChanged;
    std::vector<ScrollIcon> m_boardIcons;

    // Built by Initialize: the content x of the middle of the screen while the content rests at
    // its left end, and half the item pitch.
    float centerPoint = 0.0f;
    float halfSpriteSize = 0.0f;
    // The last glide's anchored positions of the item glided to and of the last item.
    glm::vec3 firstPosition{0.0f};
    glm::vec3 lastPosition{0.0f};

private:
    void BuildItem(const engine::GameObject& item, float x, engine::Transform& content);
    bool IsImageIndex(int index) const;
    float CurrentPosition() const;
    // The glide from the current position to the item in `holder`.
    float TargetOf(const engine::GameObject& holder) const;
    void StartGlide(float target);
    // Glide start and target for the selected item; false without one.
    bool TargetSelected();
    // The holder of item `index`, or null.
    const engine::ui::RectTransform* HolderOf(int index) const;
    // lastPosition from the last item's holder; false without items.
    bool UpdateLastPosition();
    void ScaleTapArea(engine::ui::Image& image, glm::vec3 scale, float time);

    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    std::vector<engine::Ref<engine::ui::Image>> m_itemImages;
    float m_snapStartPosition = 0.0f;
    float m_snapEndPosition = 0.0f;
    bool m_isSnapping = false;
    int m_selectedIndex = -1;
};
