/*
 * Keeps three debug tools in step with switches held in the preference store. Opening and closing
 * both go through ChangeButtonContenState: opening freezes time and removes the graph and the
 * inspector, closing rereads the switches and creates or destroys each tool to match. A switch
 * pressed while the menu is open only changes the store, the cached flag and the label, so the
 * tool itself appears or goes when the menu closes. One instance per world holds the service slot,
 * claimed in Awake and given up in OnDestroy.
 */
#include "devtools/debug_menu/debug_manager.h"

#include <string>
#include <vector>

#include "devtools/debug_menu/debug_prefs.h"
#include "devtools/debug_menu/debug_texts.h"
#include "devtools/debug_menu/fps_popup.h"
#include "devtools/tools/performance_graph.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/mesh_text.h"
#include "foundation/util/extension_methods.h"

namespace KxDebug {

namespace {

using Service = engine::SceneService<DebugManager>;

// The name constants end in a line break, so the state lands on a second line: "FPS\n" and true
// give "FPS" above "(on)". A missing label is skipped.
void SetLabel(const engine::Ref<engine::ui::MeshText>& label, const std::string_view name, const bool on) {
    if (engine::ui::MeshText* const text = label.Get()) {
        text->text.assign(name).append(on ? DebugTexts::kOn : DebugTexts::kOff);
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, const bool active) {
    if (engine::GameObject* const go = object.Get()) go->SetActive(active);
}

}  // namespace

// The run-time instances, cached switch states and routine handle are left unregistered, since
// Start rebuilds them from the sources and the store.
void DebugManager::Describe(engine::TypeBuilder<DebugManager>& type) {
    type.Field("m_MenuContent", &DebugManager::m_MenuContent)
        .Field("m_ButtonContent", &DebugManager::m_ButtonContent)
        .Field("m_PanelExtension", &DebugManager::m_PanelExtension)
        .Field("m_PanelExtraSettings", &DebugManager::m_PanelExtraSettings)
        .Field("m_ChangeTimeScale", &DebugManager::m_ChangeTimeScale)
        .Field("m_FpsGo", &DebugManager::m_FpsGo)
        .Field("m_LogGo", &DebugManager::m_LogGo)
        .Field("m_InspectorGo", &DebugManager::m_InspectorGo)
        .Field("m_FpsText", &DebugManager::m_FpsText)
        .Field("m_LogText", &DebugManager::m_LogText)
        .Field("m_InspectorText", &DebugManager::m_InspectorText)
        .Field("m_FpsSettings", &DebugManager::m_FpsSettings)
        .Field("m_ExtensionGo", &DebugManager::m_ExtensionGo)
        .Method("ChangeShowButtonState", &DebugManager::ChangeShowButtonState)
        .Method("ChangeButtonContenState", &DebugManager::ChangeButtonContenState)
        .Method("ChangeFpsSettings", &DebugManager::ChangeFpsSettings)
        .Method("CloseFpsSettings", &DebugManager::CloseFpsSettings)
        .Method("ChangeLogState", &DebugManager::ChangeLogState)
        .Method("ChangeInspectorState", &DebugManager::ChangeInspectorState);
}

DebugManager* DebugManager::debugManager() { return Service::Current(); }

void DebugManager::Awake() {
    // First wins: a later menu removes its own object.
    if (!Service::Claim(*this)) {
        engine::Destroy(&gameObject());
        // Leaving here keeps the rejected object from being activated or marked to survive scene
        // loads.
        return;
    }
    gameObject().SetActive(true);
    engine::DontDestroyOnLoad(gameObject());
}

void DebugManager::OnDestroy() { Service::Unregister(*this); }

// The closing call reads the switches a second time. Follow keeps an instance that already exists,
// so no tool is created twice.
void DebugManager::Start() {
    StartExtension();
    ReadSwitches();
    ChangeButtonContenState(false);
}

// Splits the extension in two: its buttons join the menu's own button list, and the rest goes
// under the extra settings panel. Without a source there is no extension and the menu works alone;
// without a button container the buttons stay where they are.
void DebugManager::StartExtension() {
    const engine::GameObject* const source = m_ExtensionGo.Get();
    if (!source) return;
    engine::GameObject* const extension = engine::Instantiate(*source);
    m_ExtensionGoInstance = extension;
    engine::GameObject* const buttonContent = m_ButtonContent.Get();
    if (engine::Transform* const buttons = extension->transform().Find(DebugTexts::kButtonsChild); buttons && buttonContent) {
        // Iterates over a copy, because each SetParent below takes a child out of the list being
        // walked.
        const std::vector<engine::Transform*> moved = buttons->children();
        for (engine::Transform* const button : moved) {
            button->SetParent(&buttonContent->transform(), false);
            button->SetLocalScale(glm::vec3(1.0f));
        }
    }
    if (engine::GameObject* const extra = m_PanelExtraSettings.Get()) {
        extension->transform().SetParent(&extra->transform(), false);
    }
    // Set after the reparenting, so that scale one and a zero offset are relative to the new
    // parent.
    extension->transform().SetLocalScale(glm::vec3(1.0f));
    extension->transform().SetLocalPosition(glm::vec3(0.0f));
}

void DebugManager::Update() {
    if (engine::Input::Current().GetKeyUp(DebugTexts::kMenuKey)) ChangeShowButtonState();
}

// Decides from the panel's real active state, not from m_isVisibleMenu. A missing panel counts as
// hidden, so the request is then to open.
void DebugManager::ChangeShowButtonState() {
    const engine::GameObject* const menu = m_MenuContent.Get();
    ChangeButtonContenState(!(menu && menu->activeSelf()));
}

// The menu and the tools' panel are never asked to show together: one gets `show`, the other its
// opposite.
void DebugManager::ChangeButtonContenState(const bool show) {
    SetActive(m_MenuContent, show);
    SetActive(m_PanelExtension, !show);
    if (show) {
        Relabel();
        // The pending settings routine is stopped along with the graph it was to configure. The
        // log console is not destroyed here: its instance outlives the opening and goes on closing
        // if its switch is then off.
        ExtensionMethods::StopCoroutineSafe(*this, m_fpsRoutine);
        DestroyInstance(m_FpsGoInstance);
        DestroyInstance(m_InspectorGoInstance);
        if (m_ChangeTimeScale) engine::Time::SetTimeScale(0.0f);
    } else {
        ReadSwitches();
        // Closing sets the scale to 1 and does not restore an earlier value. Start takes this path
        // too, so other code that changes the time scale must reckon with both moments.
        if (m_ChangeTimeScale) engine::Time::SetTimeScale(1.0f);
    }
    m_isVisibleMenu = show;
}

// Works from the cached flags, which must therefore be updated by whatever changes a switch in the
// store.
void DebugManager::Relabel() const {
    SetLabel(m_FpsText, DebugTexts::kFpsLabel, m_FpsActived);
    SetLabel(m_LogText, DebugTexts::kLogsLabel, m_LogActived);
    SetLabel(m_InspectorText, DebugTexts::kInspectorLabel, m_InspectorActived);
}

void DebugManager::ChangeFpsSettings() {
    if (FPSPopup* const popup = m_FpsSettings.Get()) popup->gameObject().SetActive(true);
}

void DebugManager::CloseFpsSettings() {
    if (FPSPopup* const popup = m_FpsSettings.Get()) popup->gameObject().SetActive(false);
    // The popup writes the switch to the store itself, so the cached flag is out of date until it
    // is read again here. The graph is left alone until the menu closes.
    m_FpsActived = DebugPrefs::SwitchOn(DebugTexts::kFpsActived);
    SetLabel(m_FpsText, DebugTexts::kFpsLabel, m_FpsActived);
}

void DebugManager::ChangeLogState() {
    m_LogActived = FlipSwitch(DebugTexts::kLogActived);
    SetLabel(m_LogText, DebugTexts::kLogsLabel, m_LogActived);
}

void DebugManager::ChangeInspectorState() {
    m_InspectorActived = FlipSwitch(DebugTexts::kInspectorActived);
    SetLabel(m_InspectorText, DebugTexts::kInspectorLabel, m_InspectorActived);
}

bool DebugManager::FlipSwitch(const std::string_view key) {
    // The old state comes from the store, not from the cached flag, so the flip is right even if
    // the popup wrote the key in between.
    const bool on = !DebugPrefs::SwitchOn(key);
    DebugPrefs::Write(key, on ? 1 : 0);
    return on;
}

void DebugManager::ReadSwitches() {
    ReadFps();
    ReadLog();
    ReadInspector();
}

// Follow has to run first, since the instance it leaves behind decides whether the settings
// routine starts or stops. The test is on the instance and not the switch: with the switch on but
// no graph source there is nothing to configure.
void DebugManager::ReadFps() {
    m_FpsActived = DebugPrefs::SwitchOn(DebugTexts::kFpsActived);
    Follow(m_FpsActived, m_FpsGo, m_FpsGoInstance);
    if (m_FpsGoInstance.Get()) {
        ExtensionMethods::StartCoroutineSafe(*this, m_fpsRoutine, ApplyFpsSettingsNextFrame());
    } else {
        ExtensionMethods::StopCoroutineSafe(*this, m_fpsRoutine);
    }
}

void DebugManager::ReadLog() {
    m_LogActived = DebugPrefs::SwitchOn(DebugTexts::kLogActived);
    Follow(m_LogActived, m_LogGo, m_LogGoInstance);
}

void DebugManager::ReadInspector() {
    m_InspectorActived = DebugPrefs::SwitchOn(DebugTexts::kInspectorActived);
    Follow(m_InspectorActived, m_InspectorGo, m_InspectorGoInstance);
}

// Safe to repeat: an existing instance is kept as it is, and a missing source leaves the reference
// empty. Without a tools' panel the copy is created with no parent.
void DebugManager::Follow(const bool on, const engine::Ref<engine::GameObject>& source,
                          engine::Ref<engine::GameObject>& instance) {
    if (!on) {
        DestroyInstance(instance);
        return;
    }
    if (instance.Get()) return;
    const engine::GameObject* const tool = source.Get();
    engine::GameObject* const panel = m_PanelExtension.Get();
    if (!tool) return;
    instance = engine::Instantiate(*tool, panel ? &panel->transform() : nullptr);
}

engine::Routine DebugManager::ApplyFpsSettingsNextFrame() {
    co_await engine::WaitForNextFrame();
    // Fetched after the wait, because the graph may have been destroyed or replaced during that
    // frame. The settings are read just as late, so the newest stored values are applied.
    engine::GameObject* const graph = m_FpsGoInstance.Get();
    if (!graph) co_return;
    if (PerformanceGraph* const tool = graph->GetComponent<PerformanceGraph>()) {
        tool->ApplySettings(DebugPrefs::ReadGraphSettings());
    }
}

void DebugManager::DestroyInstance(engine::Ref<engine::GameObject>& instance) {
    // The reference goes at once, so a tool switched back on in the same frame is made anew.
    if (engine::GameObject* const go = instance.Get()) engine::Destroy(go);
    instance = nullptr;
}

}  // namespace KxDebug
