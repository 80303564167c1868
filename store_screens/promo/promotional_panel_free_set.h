#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/render_texture.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RawImage;
}

// The free outfit set's panel: while it is shown, a character preview camera made from its
// template looks at a runner in the Pelmin set and draws it into the panel's picture; hiding or
// destroying the panel destroys the camera and the picture's texture.
class PromotionalPanelFreeSet : public engine::Component {
    ENGINE_COMPONENT(PromotionalPanelFreeSet)
public:
    static void Describe(engine::TypeBuilder<PromotionalPanelFreeSet>& type);

    void OnEnable() override;
    void OnDisable() override;

    engine::GameObject* cameraInstance() const { return m_cameraInstance.Get(); }

private:
    engine::Ref<engine::GameObject> m_cameraCharacter;
    engine::Ref<engine::ui::RawImage> m_characterView;
    engine::Ref<engine::GameObject> m_cameraInstance;
    std::unique_ptr<engine::RenderTexture> m_characterPicture;
};
