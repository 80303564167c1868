/*
 * Runs the page shown when the player has too few pickups. Start labels the button by whether a
 * whole pickup box is in stock. Pressing it goes back and then opens the box shop, handing the
 * shop a close callback that equips random pickups on the race home.
 */
#include "race/screens/gui_error_pickup_insufficient.h"

#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "race/screens/gui_error_multiplayers.h"
#include "race/screens/gui_multiplayer_home.h"
#include "race/screens/race_screens_texts.h"
#include "screens/common/screen_calls.h"

namespace ZK::UI {

void GUIErrorPickupInsufficient::Describe(engine::TypeBuilder<GUIErrorPickupInsufficient>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_buttonText", &GUIErrorPickupInsufficient::m_buttonText)
        .Method("OnClick", &GUIErrorPickupInsufficient::OnClick)
        .Method("OnCancel", &GUIErrorPickupInsufficient::OnCancel);
}

void GUIErrorPickupInsufficient::Start() {
    GUIBase::Start();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const auto* const box = inventory ? inventory->GetConsumableProduct(ConsumableType::PickupBox) : nullptr;
    // Fractions of a box do not count: a stock of 0.9 gives the buy text, 1.0 the open text. A
    // missing inventory or product also gives the buy text.
    const bool hasBoxes = box && std::trunc(box->stock()) > 0.0f;
    if (m_buttonText) {
        m_buttonText->SetIdString(hasBoxes ? RaceScreensTexts::kOpenButton : RaceScreensTexts::kBuyButton);
    }
}

void GUIErrorPickupInsufficient::OnClick() {
    ScreenCalls::PlayButtonSound();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    const engine::World* const world = &gameObject().world();
    // Captures only the world, so neither callback touches this page after it closes. The plain
    // pointer requires the world to outlive the shop's close callback.
    manager->BackUI([world] {
        ::UI::GUIManager* const live = ::UI::GUIManager::instance();
        if (!live) return;
        live->ShowPopup(::UI::ConstGUI::buyPickupBox,
                        ::UI::ExtraPairs{std::string(RaceScreensTexts::kOnCloseCallbackKey),
                                         ::UI::Action([world] { GUIErrorMultiplayers::EquipRandomPickupsOnHome(*world); })});
    });
}

void GUIErrorPickupInsufficient::OnCancel() {
    ScreenCalls::PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

bool GUIErrorPickupInsufficient::HasMinMultiplayerConsumable() {
    return Multiplayer::GUIMultiplayerHome::HasMinMultiplayerConsumable();
}

}  // namespace ZK::UI
