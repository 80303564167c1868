#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

class GUIErrorMultiplayers;

// Page 1: the connection was lost. It may stop the game under it while it is open, and its
// first press closes the race session and goes back (or back to the race home).
class GUIErrorHostDisconnected : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIErrorHostDisconnected, "ZK.UI.GUIErrorHostDisconnected")
public:
    static void Describe(engine::TypeBuilder<GUIErrorHostDisconnected>& type);

    void Start() override;
    void OnDestroy() override;
    void OnCancel() override;

    float savedTimeScale() const { return m_timeScale; }
    bool isLoadScene() const { return m_IsLoadScene; }

private:
    engine::Ref<GUIErrorMultiplayers> m_gui;
    float m_timeScale = -1.0f;
    bool m_isPressedButton = false;
    engine::Ref<::StringTMSettings> m_descriptionText;
    bool m_IsLoadScene = true;
};

}  // namespace ZK::UI
