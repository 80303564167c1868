#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
}

// The free outfit set's panel: while it is shown, a character preview camera made from its
// template looks at the set; hiding the panel destroys the camera.
class PromotionalPanelFreeSet : public engine::Component {
    ENGINE_COMPONENT(PromotionalPanelFreeSet)
public:
    static void Describe(engine::TypeBuilder<PromotionalPanelFreeSet>& type);

    void OnEnable() override;
    void OnDisable() override;

    engine::GameObject* cameraInstance() const { return m_cameraInstance.Get(); }

private:
    engine::Ref<engine::GameObject> m_cameraCharacter;
    engine::Ref<engine::GameObject> m_cameraInstance;
};
