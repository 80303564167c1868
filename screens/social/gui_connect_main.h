#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The login invitation with the runners shown (page 1 of the social popup), on a camera rig of
// dressed runners.
class GUIConnectMain : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIConnectMain, "ZK.UI.GUIConnectMain")
public:
    static void Describe(engine::TypeBuilder<GUIConnectMain>& type);

    void Start() override;
    void OnCancel() override;
    void OnDestroy() override;

    void ConnectButtonOnClick();

    engine::GameObject* characterCameraInstance() const { return m_characterCameraInstance.Get(); }

private:
    engine::Ref<engine::GameObject> m_characterCamera;
    engine::Ref<engine::GameObject> m_characterCameraInstance;
};

}  // namespace ZK::UI
