#pragma once

#include "character/attachment/character_attachment.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/gui_base.h"
#include "screens/share/camera_share.h"
#include "screens/share/prefabs_list_share.h"
#include "track/environment/enviroment_type.h"

class ZorvikCharacter;

namespace ZK::UI {

// The endless and mission page (0) of the share popup: the run's runner in front of the
// background rig of the environment it ended in, rendered into a texture that fills the page;
// the board can be shown or hidden before the picture is shared.
class GUIShareEndless : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIShareEndless, "ZK.UI.GUIShareEndless")
public:
    static void Describe(engine::TypeBuilder<GUIShareEndless>& type);

    void Start() override;
    void Focus() override;
    void OnCancel() override;
    void OnDestroy() override;

    void ShowBoardONOFF();
    void ShareScreenShot();
    void GoBack();

    engine::GameObject* renderObj() const { return m_renderObj.Get(); }
    ZorvikCharacter* character() const;
    Attachment::CharacterAttachment* board() const { return m_boardInstance.Get(); }
    CameraShare* cameraComponent() const { return m_cameraComponent.Get(); }

private:
    void CreateCharacter();

    engine::Ref<Attachment::CharacterAttachment> m_boardInstance;
    engine::Ref<engine::GameObject> m_renderObj;
    engine::Ref<CameraShare> m_cameraComponent;
    engine::Ref<engine::GameObject> m_tovoCharacter;
    engine::Ref<engine::GameObject> m_tovoCharInstance;
    engine::Ref<engine::GameObject> m_pivot;
    EnviromentType m_targetEnv;
    bool m_isSetSelected = false;
    engine::Ref<engine::GameObject> m_objCamera;
    engine::Ref<engine::GameObject> m_buttons;
    engine::Ref<PrefabsListShare> m_envPrefabs;
    engine::Ref<engine::Animator> m_boardAnimation;
    engine::Ref<engine::ui::RawImage> m_imgRender;
};

}  // namespace ZK::UI
