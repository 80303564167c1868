#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

// Page 7 of the offer container: the featured Pelmin set on a 3D preview, leading to the pack
// store. The page owns its preview and destroys it whichever way it closes.
class GUI_FreePelminSet : public UI::GUIBase {
    ENGINE_COMPONENT(GUI_FreePelminSet)
public:
    static void Describe(engine::TypeBuilder<GUI_FreePelminSet>& type);

    void Start() override;
    void OnCancel() override;
    void StoreButtonOnClick();

    engine::GameObject* characterInstance() const { return m_characterInstance.Get(); }

private:
    static void DestroyPreview(const engine::Ref<engine::GameObject>& preview);

    engine::Ref<engine::GameObject> m_cameraCharacter;
    engine::Ref<engine::GameObject> m_characterInstance;
};
