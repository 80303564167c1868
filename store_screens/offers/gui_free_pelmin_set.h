#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/render_texture.h"
#include "gui/screens/gui_base.h"

namespace engine::ui {
class RawImage;
}

// Page 7 of the offer container: the featured Pelmin set on a 3D preview, leading to the pack
// store. The page owns its preview and destroys it whichever way it closes. The preview's camera
// draws into the page's picture, so the runner shows inside the panel.
class GUI_FreePelminSet : public UI::GUIBase {
    ENGINE_COMPONENT(GUI_FreePelminSet)
public:
    static void Describe(engine::TypeBuilder<GUI_FreePelminSet>& type);

    void Start() override;
    void OnDestroy() override;
    void OnCancel() override;
    void StoreButtonOnClick();

    engine::GameObject* characterInstance() const { return m_characterInstance.Get(); }

private:
    static void DestroyPreview(const engine::Ref<engine::GameObject>& preview);

    engine::Ref<engine::GameObject> m_cameraCharacter;
    engine::Ref<engine::ui::RawImage> m_characterView;
    engine::Ref<engine::GameObject> m_characterInstance;
    std::unique_ptr<engine::RenderTexture> m_characterPicture;
};
