#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
namespace ui {
class MeshText;
}
}  // namespace engine

namespace KxDebug {

class FPSPopup;

// The debug menu for testers: a menu button opens a panel of tool switches (performance graph,
// log console, runtime inspector) and the extension's cheat buttons; while it is open the game
// is frozen. The switches and the graph's settings live in the platform's preference store.
// The first one survives scene loads; a later one destroys its own object.
class DebugManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(DebugManager, "KxDebug.DebugManager")
public:
    static void Describe(engine::TypeBuilder<DebugManager>& type);

    // The surviving instance of the current world, or null.
    static DebugManager* debugManager();

    void Awake() override;
    void Start() override;
    // The window's menu key opens and closes the menu.
    void Update() override;
    void OnDestroy() override;

    // The menu button: opens the menu when it is hidden, else closes it.
    void ChangeShowButtonState();
    void ChangeButtonContenState(bool show);
    void ChangeFpsSettings();
    void CloseFpsSettings();
    void ChangeLogState();
    void ChangeInspectorState();

    bool isVisibleMenu() const { return m_isVisibleMenu; }

    engine::GameObject* fpsInstance() const { return m_FpsGoInstance.Get(); }
    engine::GameObject* logInstance() const { return m_LogGoInstance.Get(); }
    engine::GameObject* inspectorInstance() const { return m_InspectorGoInstance.Get(); }
    engine::GameObject* extensionInstance() const { return m_ExtensionGoInstance.Get(); }
    engine::GameObject* menuContent() const { return m_MenuContent.Get(); }

private:
    void StartExtension();
    void ReadSwitches();
    void ReadFps();
    void ReadLog();
    void ReadInspector();
    // Creates the tool's instance under the tools' panel when it is on, else destroys it.
    void Follow(bool on, const engine::Ref<engine::GameObject>& source, engine::Ref<engine::GameObject>& instance);
    engine::Routine ApplyFpsSettingsNextFrame();
    void Relabel() const;
    static void DestroyInstance(engine::Ref<engine::GameObject>& instance);
    // Flips a switch key (1 when it was not 1, else 0) and saves the store; returns the new state.
    static bool FlipSwitch(std::string_view key);

    engine::Ref<engine::GameObject> m_MenuContent;
    engine::Ref<engine::GameObject> m_ButtonContent;
    engine::Ref<engine::GameObject> m_PanelExtension;
    engine::Ref<engine::GameObject> m_PanelExtraSettings;
    bool m_ChangeTimeScale = true;

    engine::Ref<engine::GameObject> m_FpsGo;
    engine::Ref<engine::GameObject> m_LogGo;
    engine::Ref<engine::GameObject> m_InspectorGo;
    engine::Ref<engine::GameObject> m_FpsGoInstance;
    engine::Ref<engine::GameObject> m_LogGoInstance;
    engine::Ref<engine::GameObject> m_InspectorGoInstance;
    engine::Ref<engine::ui::MeshText> m_FpsText;
    engine::Ref<engine::ui::MeshText> m_LogText;
    engine::Ref<engine::ui::MeshText> m_InspectorText;
    bool m_FpsActived = false;
    bool m_LogActived = false;
    bool m_InspectorActived = false;

    engine::Ref<FPSPopup> m_FpsSettings;
    engine::Ref<engine::GameObject> m_ExtensionGo;
    engine::Ref<engine::GameObject> m_ExtensionGoInstance;

    bool m_isVisibleMenu = false;
    engine::Coroutine m_fpsRoutine;
};

}  // namespace KxDebug
