/*
 * Mirrors stored graph settings in the popup's controls. Showing the popup and changing a control
 * run through the same handlers, which write the key first and then set the control. The running
 * graph is not touched here; it gets the values when DebugManager next applies them.
 */
#include "devtools/debug_menu/fps_popup.h"

#include "devtools/debug_menu/debug_prefs.h"
#include "devtools/debug_menu/debug_texts.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/toggle.h"

namespace KxDebug {

void FPSPopup::Describe(engine::TypeBuilder<FPSPopup>& type) {
    type.Field("m_FpsActived", &FPSPopup::m_FpsActived)
        .Field("m_GraphPosition", &FPSPopup::m_GraphPosition)
        .Field("m_FpsModule", &FPSPopup::m_FpsModule)
        .Field("m_AudioModule", &FPSPopup::m_AudioModule)
        .Field("m_RamModule", &FPSPopup::m_RamModule)
        .Field("m_AdvancePosition", &FPSPopup::m_AdvancePosition)
        .Field("m_AdvanceModule", &FPSPopup::m_AdvanceModule)
        .Method("FpsActiveChange", &FPSPopup::FpsActiveChange)
        .Method("GraphPositionChanged", &FPSPopup::GraphPositionChanged)
        .Method("FpsModuleChanged", &FPSPopup::FpsModuleChanged)
        .Method("AudioModuleChanged", &FPSPopup::AudioModuleChanged)
        .Method("RamModuleChanged", &FPSPopup::RamModuleChanged)
        .Method("AdvancePositionChanged", &FPSPopup::AdvancePositionChanged)
        .Method("AdvanceModuleChanged", &FPSPopup::AdvanceModuleChanged);
}

// Passing the values through the change handlers also stores the defaults: with no advanced
// position key the read gives 3, the list shows 3 and 3 is written. A switch key holding anything
// but 1 becomes 0. Each showing therefore saves the store seven times, once for the switch and
// once per list.
void FPSPopup::OnEnable() {
    const PerformanceGraph::Settings settings = DebugPrefs::ReadGraphSettings();
    FpsActiveChange(DebugPrefs::SwitchOn(DebugTexts::kFpsActived));
    GraphPositionChanged(settings.graphPosition);
    FpsModuleChanged(settings.fpsModule);
    AudioModuleChanged(settings.audioModule);
    RamModuleChanged(settings.ramModule);
    AdvancePositionChanged(settings.advancedPosition);
    AdvanceModuleChanged(settings.advancedModule);
}

void FPSPopup::FpsActiveChange(const bool value) {
    DebugPrefs::Write(DebugTexts::kFpsActived, value ? 1 : 0);
    // Set without notifying, or a toggle wired to this handler would call it again for a change it
    // has just stored.
    if (engine::ui::Toggle* const toggle = m_FpsActived.Get()) toggle->SetIsOnWithoutNotify(value);
}

// Common path of the six lists, each pairing its control with its own key; a wrong pair would show
// one setting and save another. The value is stored even when the control is missing.
void FPSPopup::Store(const engine::Ref<engine::ui::Dropdown>& control, const std::string_view key, const int value) {
    DebugPrefs::Write(key, value);
    if (engine::ui::Dropdown* const dropdown = control.Get()) dropdown->SetValueWithoutNotify(value);
}

void FPSPopup::GraphPositionChanged(const int value) { Store(m_GraphPosition, DebugTexts::kFpsGraphPosition, value); }
void FPSPopup::FpsModuleChanged(const int value) { Store(m_FpsModule, DebugTexts::kFpsFpsModule, value); }
void FPSPopup::AudioModuleChanged(const int value) { Store(m_AudioModule, DebugTexts::kFpsAudioModule, value); }
void FPSPopup::RamModuleChanged(const int value) { Store(m_RamModule, DebugTexts::kFpsRamModule, value); }
void FPSPopup::AdvancePositionChanged(const int value) {
    Store(m_AdvancePosition, DebugTexts::kFpsAdvancedPosition, value);
}
void FPSPopup::AdvanceModuleChanged(const int value) { Store(m_AdvanceModule, DebugTexts::kFpsAdvancedModule, value); }

}  // namespace KxDebug
