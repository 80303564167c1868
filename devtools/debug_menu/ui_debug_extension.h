#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
namespace ui {
class MeshText;
}
}  // namespace engine

namespace KxDebug {
class DebugManager;
}

namespace KxDebug::ZK2 {

// The game's cheat panel in the debug menu: coins, missions, pop-ups, unlocks, languages, the
// save-store viewer, the test clock and the path information, a collectable dropped ahead of
// the runner on Y, and a test error for the crash reports.
class UIDebugExtension : public engine::Component {
    ENGINE_COMPONENT_NAMED(UIDebugExtension, "KxDebug.ZK2.UIDebugExtension")
public:
    static void Describe(engine::TypeBuilder<UIDebugExtension>& type);

    // Finds the menu among its parents and moves the three panels under the menu's object, hidden.
    void Start() override;
    // The collectable on Y and the path information.
    void Update() override;

    void AddCoins();
    void CompleteMissions();
    void ForcePush();
    void UnlockLevels();
    void ChangeLanguageButtonOnClick();
    void ShowPlayerPlayerPrefsPanel();
    void ShowDateTimePanel();
    void ShowPathInfoPanel();
    // Raises the test error; it is caught here, handed to crash reporting and logged, and the
    // game goes on.
    void ChashTest();

    bool pathInfoEnabled() const { return m_pathInfoEnabled; }

private:
    void DropCollectable() const;
    void ShowPathInfo() const;

    engine::Ref<engine::GameObject> m_playerPrefsPanel;
    engine::Ref<engine::GameObject> m_DateTimePanel;
    engine::Ref<engine::GameObject> m_pathInfoPanel;
    engine::Ref<engine::ui::MeshText> environmentTxt;
    engine::Ref<engine::ui::MeshText> StreetTxt;
    bool m_pathInfoEnabled = false;
    engine::Ref<engine::GameObject> m_Collectable;
    engine::Ref<engine::ui::MeshText> m_LanguageButtonText;
    engine::Ref<DebugManager> m_DebugManager;
};

}  // namespace KxDebug::ZK2
