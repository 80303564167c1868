#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class GameObject;
}

namespace ZK::UI {

// The drag receiver laid over a 3D preview. It holds the preview object as its target and
// takes the drags, so they do not reach the list under it, but does not turn the object.
class UIObjectRotator : public engine::Component,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT_NAMED(UIObjectRotator, "ZK.UI.UIObjectRotator")
public:
    static void Describe(engine::TypeBuilder<UIObjectRotator>& type);

    engine::GameObject* target() const { return m_object.Get(); }
    void SetTarget(engine::GameObject* target) { m_object = target; }

    void OnBeginDrag(engine::ui::PointerEventData& /*eventData*/) override {}
    void OnDrag(engine::ui::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(engine::ui::PointerEventData& /*eventData*/) override {}

private:
    engine::Ref<engine::GameObject> m_object;
    float m_speedRotation = 0.01f;
    float m_decelerationRate = 0.01f;
    bool m_inertia = true;
};

}  // namespace ZK::UI
