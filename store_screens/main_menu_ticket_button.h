#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class MeshText;
}
namespace KxLib::Store {
class Product;
}
namespace ZK::UI {
class GUIMainMenu;
}
class TMSettings;

// The main menu's scratch-card ticket button: the tickets owned, shown ("in") once there is one
// and hidden ("out") when the last goes; a subscription's daily tickets are counted in with
// "AddTicket" once per grant when the menu regains focus.
class MainMenuTicketButton : public engine::Component {
    ENGINE_COMPONENT(MainMenuTicketButton)
public:
    static void Describe(engine::TypeBuilder<MainMenuTicketButton>& type);

    void Start() override;
    void OnDestroy() override;

    void TicketButtonOnClick();
    void OnProductStockChanged(KxLib::Store::Product* product);
    void MainMenuOnFocus();
    // Plays, on layer 0 of every animator, the state of each of its clips named so (any case).
    void Play(std::string_view animationName);

    bool isShowed() const { return m_IsShowed; }
    int subtract() const { return m_Subtract; }

private:
    engine::Routine Indicator();
    engine::Routine TakeDailyGrant();
    void RefreshCount() const;
    bool TicketOwned() const;
    void Show();

    engine::Ref<engine::ui::MeshText> m_QuantityText;
    engine::Ref<TMSettings> m_NewTicketText;
    std::vector<engine::Ref<engine::Animator>> m_Animators;
    engine::Ref<engine::GameObject> m_AddTicketText;

    KxLib::Store::Product* m_TicketRandomProduct = nullptr;
    int m_Subtract = 0;
    engine::Coroutine m_indicator;
    engine::Ref<ZK::UI::GUIMainMenu> m_GUIMainMenu;
    bool m_IsShowed = false;
    bool m_listens = false;
    std::vector<std::string> m_clipNames;  // reused by Play
};
