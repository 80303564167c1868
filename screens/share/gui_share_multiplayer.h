#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/gui_base.h"
#include "screens/share/camera_share.h"

namespace ZK::UI {

// The race page (1) of the share popup: the race results' podium, borrowed from the scene and
// rendered by its share camera into a texture that fills the page.
class GUIShareMultiplayer : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIShareMultiplayer, "ZK.UI.GUIShareMultiplayer")
public:
    static void Describe(engine::TypeBuilder<GUIShareMultiplayer>& type);

    void Start() override;
    void Focus() override;
    void OnCancel() override;
    void OnDestroy() override;

    void ShareScreenShot();
    void GoBack();

    CameraShare* camerashare() const { return m_camerashare.Get(); }

private:
    engine::Ref<engine::GameObject> m_renderObj;
    engine::Ref<CameraShare> m_camerashare;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::GameObject> m_buttons;
    engine::Ref<engine::ui::RawImage> m_imgRender;
};

}  // namespace ZK::UI
