#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"


namespace ZK::UI {

class GUIErrorMultiplayers;
namespace Multiplayer {
class GUIMultiplayerHome;
}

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

// Page 0: a slot is empty; its button equips random pickups on the race home.
class GUIErrorPickupsNoSelected : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIErrorPickupsNoSelected, "ZK.UI.GUIErrorPickupsNoSelected")
public:
    static void Describe(engine::TypeBuilder<GUIErrorPickupsNoSelected>& type);

    void Start() override;
    void EquipButtonOnClick();
    void OnCancel() override;

private:
    engine::Ref<GUIErrorMultiplayers> m_gui;
};

// Page 2: too few pickups; its button leads to the pickup box shop.
class GUIErrorPickupInsufficient : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIErrorPickupInsufficient, "ZK.UI.GUIErrorPickupInsufficient")
public:
    static void Describe(engine::TypeBuilder<GUIErrorPickupInsufficient>& type);

    void Start() override;
    void OnClick();
    void OnCancel() override;
    static bool HasMinMultiplayerConsumable();

private:
    engine::Ref<::StringTMSettings> m_buttonText;
};

}  // namespace ZK::UI
