#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driven_rect_transform_tracker.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

enum class MovementScroll { inactive = 0, drag = 1, endDrag = 2, left = 3, right = 4 };

// Turns the horizontal scroll view on its object into an endless carousel: the elements sit in a
// row at a fixed pitch, an element leaving one side moves to the other, and after a drag or a
// step button the row glides until one element sits in the middle. A long enough flick steps to
// the neighbour. Each element's first child grows as it nears the pivot.
class ScrollInfinity : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ScrollInfinity)
public:
    static void Describe(engine::TypeBuilder<ScrollInfinity>& type);

    // Sets up, unless an element operation before the first frame did so already.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // Adds a copy of `element` as the last content child (position -1) or at `position`, then
    // centres the child at `position` (centerInItem) or the one centred before.
    void AddElement(const engine::GameObject& element, int position, bool centerInItem);
    // Destroys the element at once and centres the child at `position` unless it is -1.
    void RemoveElement(engine::GameObject& element, int position);
    // Step buttons; ignored while a drag or a glide is under way.
    void NextElementOnClick();
    void PrevElementOnClick();

    // The content child under the scroll view's origin (0 with no elements).
    int GetCenterElementIndex() const;
    // The instance id of that child (0 without one).
    int GetCenterElementID() const;
    // The children of `parent` laid out as elements: UI rectangles active in the hierarchy that
    // are not left out of layout (left out only when every layout ignorer on them says so).
    static void GetChilds(const engine::Transform& parent, std::vector<engine::ui::RectTransform*>& childs);
    // Re-lays the elements, then moves the content so that its child `index` sits at the origin.
    void CenterInItem(int index);

    float spacing() const { return m_spacing; }
    const std::vector<engine::Ref<engine::ui::RectTransform>>& rectChildren() const { return m_rectChildren; }
    engine::ui::RectTransform* rectTransform();
    MovementScroll currentMovement() const { return m_currentMovement; }
    bool centring() const { return m_semaphoreRutine; }
    float distanceForceDrag() const { return m_distanceForceDrag; }
    float recordOffsetX() const { return m_recordOffsetX; }
    float disableMarginX() const { return m_disableMarginX; }
    int number = 0;

    float m_spacing = 0.0f;
    glm::vec2 m_elementSizeMin{100.0f, 100.0f};
    int m_startingElement = 0;
    float m_treshold = 100.0f;
    float m_speedTransition = 0.2f;
    bool m_forceDragForDistance = true;
    float m_distanceForceDrag = 20.0f;
    engine::Ref<engine::GameObject> m_pivotCenter;
    float m_distanceStartScale = 10.0f;
    glm::vec3 m_scaleCenter{0.0f};
    glm::vec3 m_scaleNormal{0.0f};

private:
    static constexpr std::size_t kTouchesKept = 5;

    // The set-up of the first frame, run by whichever comes first: Start or an element operation.
    void SetUpOnce();
    void Init();
    void InitElementsAndSize();
    void LayoutElements();
    // Recycles elements that left the loop's margins; runs on every value change of the view.
    void OnScroll();
    // Measures the pitch and the margin from elements 0 and 1.
    void DisableGridComponents();
    void UpdateScaleItemCenter();
    engine::Routine CenterRoutine();
    void StepOnClick(MovementScroll movement);
    // From the content's local space to the scroll view's.
    glm::mat4 ContentToView() const;
    // The x of a content child in the scroll view's local space.
    float ViewX(const engine::Transform& child) const;
    void MarkForRebuild();

    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<engine::ui::RectTransform> m_rectTranform;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_rectChildren;
    std::vector<engine::ui::RectTransform*> m_childScratch;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToScale;
    int m_elementsCount = 0;
    float m_recordOffsetX = 0.0f;
    float m_disableMarginX = 0.0f;
    bool m_hasDisabledGridComponents = false;
    glm::vec2 m_newAnchoredPosition{0.0f};
    MovementScroll m_currentMovement = MovementScroll::inactive;
    int m_idButtonCenter = 0;
    std::array<glm::vec2, kTouchesKept> m_listTouches{};
    std::size_t m_touchCount = 0;
    bool m_semaphoreRutine = false;
    // The listener and the threshold scaling happen on the first initialisation only.
    int m_scrollListener = 0;
    bool m_setUp = false;
    engine::ui::DrivenRectTransformTracker m_tracker;
};
