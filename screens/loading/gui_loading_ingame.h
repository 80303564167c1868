#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/material.h"
#include "gui/screens/extras.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// Screen 34, always opened independently: a full-screen overlay that outlives the scene change.
// It loads a scene in place of the current ones and opens the screen that belongs to it (before
// the load or after it), showing the selected character and the monkey running meanwhile; then
// it hides and destroys itself. Extras: "sceneName", "gui", "isReplaceBeforeChangeScene",
// "dataNewGui" (the next screen's extras).
class GUILoadingIngame : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUILoadingIngame, "ZK.UI.GUILoadingIngame")
public:
    static constexpr glm::vec3 kCharacterRigPosition{0.0f, 1250.0f, 0.0f};
    static constexpr glm::vec3 kCharacterPivotPosition{0.0f, -0.16f, -0.93f};
    static constexpr glm::vec3 kMonkeyRigPosition{0.0f, 1350.0f, 0.0f};
    static constexpr glm::vec3 kMonkeyPivotPosition{0.0f, -0.4f, -0.93f};

    static void Describe(engine::TypeBuilder<GUILoadingIngame>& type);

    // True from the creation of a loading screen until its destruction.
    static bool LoadingActive();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Focus() override;

    const std::string& sceneName() const { return m_sceneName; }
    int guiId() const { return m_guiId; }
    bool replaceBeforeChangeScene() const { return m_replaceBeforeChangeScene; }
    engine::GameObject* characterRig() const { return m_CharacterRenderCameraInstance.Get(); }
    engine::GameObject* monkeyRig() const { return m_MonkeyRenderCameraInstance.Get(); }

private:
    engine::Routine LoadGame();
    void OpenNextScreen() const;
    void BuildCharacterRig();
    void BuildMonkeyRig();

    engine::Ref<engine::GameObject> m_CharacterCameraRender;
    engine::Ref<engine::GameObject> m_MonkeyCameraRender;
    engine::Ref<engine::Material> m_flatMaterial;
    engine::Ref<engine::GameObject> m_Monkey;
    engine::Coroutine m_loading;
    engine::Ref<engine::GameObject> m_CharacterRenderCameraInstance;
    engine::Ref<engine::GameObject> m_MonkeyRenderCameraInstance;
    int m_guiId = -1;
    std::string m_sceneName = "Home";
    bool m_replaceBeforeChangeScene = false;
    ::UI::Extras m_dataNewGui = std::make_shared<::UI::ExtrasDictionary>();
};

}  // namespace ZK::UI
