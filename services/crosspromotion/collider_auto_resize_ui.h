#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/rect_transform.h"

namespace CrossPromotion {

// Sizes a 2D box collider to a UI rectangle once it starts, so that the views' own touch
// handling hits the element. A rectangle stretched along one side of its parent keeps the
// collider on that side.
class ColliderAutoResizeUI : public engine::Component {
    ENGINE_COMPONENT(ColliderAutoResizeUI)
public:
    static void Describe(engine::TypeBuilder<ColliderAutoResizeUI>& type);

    void Start() override { AutoResizeCollider(); }

    void AutoResizeCollider();

private:
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    engine::Ref<engine::BoxCollider2D> m_collider;
};

}  // namespace CrossPromotion
