#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine::ui {
class Dropdown;
class Toggle;
}  // namespace engine::ui

namespace KxDebug {

// The performance graph's settings popup: the graph's switch and six drop-down lists. When it
// is shown each control is set from its key and the value written back at once; every change
// of a control is stored under its key at once.
class FPSPopup : public engine::Component {
    ENGINE_COMPONENT_NAMED(FPSPopup, "KxDebug.FPSPopup")
public:
    static void Describe(engine::TypeBuilder<FPSPopup>& type);

    void OnEnable() override;

    void FpsActiveChange(bool value);
    void GraphPositionChanged(int value);
    void FpsModuleChanged(int value);
    void AudioModuleChanged(int value);
    void RamModuleChanged(int value);
    void AdvancePositionChanged(int value);
    void AdvanceModuleChanged(int value);

private:
    static void Store(const engine::Ref<engine::ui::Dropdown>& control, std::string_view key, int value);

    engine::Ref<engine::ui::Toggle> m_FpsActived;
    engine::Ref<engine::ui::Dropdown> m_GraphPosition;
    engine::Ref<engine::ui::Dropdown> m_FpsModule;
    engine::Ref<engine::ui::Dropdown> m_AudioModule;
    engine::Ref<engine::ui::Dropdown> m_RamModule;
    engine::Ref<engine::ui::Dropdown> m_AdvancePosition;
    engine::Ref<engine::ui::Dropdown> m_AdvanceModule;
};

}  // namespace KxDebug
