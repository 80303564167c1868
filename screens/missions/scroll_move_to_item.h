#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace ZK::UI {

// Moves the missions map's vertical list to a button: at once (centred), in one linear second,
// or in the opening tour from the top of the list back to its start along an ease curve.
// Positions are local y values in the button container.
class ScrollMoveToItem : public engine::Component {
    ENGINE_COMPONENT_NAMED(ScrollMoveToItem, "ZK.UI.ScrollMoveToItem")
public:
    static void Describe(engine::TypeBuilder<ScrollMoveToItem>& type);

    // Resolves the -1 defaults of the index range.
    void Awake() override;

    // Centres the content on the child unless the child lies below the view's centre.
    void CenterInChild(int index);
    // The child's local y less half the game's screen height, in whole numbers.
    float GetPositionYContent(int index) const;
    // Scrolls from the current position so that the destination child reaches the view, linearly
    // in one second of game time; a child already within reach ends the routine without a move.
    engine::Coroutine LerpToIndex(int indexOrigin, int indexDestination);
    // From the top of the list back to its start along the ease curve.
    engine::Coroutine PlayTourLevels();
    void ResetScrollPosition();

    engine::ui::RectTransform* content() const;
    bool enableRayCast() const;
    void SetEnableRayCast(bool enabled) const;

    int indexMinItem() const { return m_indexMinItem; }
    int indexMaxItem() const { return m_indexMaxItem; }

private:
    // The child's local y, 0 without such a child.
    float ChildY(int index) const;
    // The view's centre in the container's space.
    float ViewportY() const;
    engine::Routine Lerp(int indexDestination);
    engine::Routine Tour();

    int m_indexMinItem = -1;
    int m_indexMaxItem = -1;
    engine::Ref<engine::ui::RectTransform> m_transformContainerButton;
    float m_offsetCenterScreen = 0.5f;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    engine::AnimationCurve m_easeMovement;
    float m_timeTour = 1.0f;
};

}  // namespace ZK::UI
