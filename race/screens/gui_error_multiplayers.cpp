/*
 * Closes the race's error screen and gives its pages two lookups: their parent container and the
 * world's race home.
 */
#include "race/screens/gui_error_multiplayers.h"

#include "engine/core/game_object.h"
#include "gui/screens/gui_manager.h"
#include "race/screens/gui_multiplayer_home.h"

namespace ZK::UI {

void GUIErrorMultiplayers::CloseButtonOnClick() {
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

GUIErrorMultiplayers* GUIErrorMultiplayers::Of(const engine::Component& page) {
    const engine::Transform* const parent = page.transform().parent();
    // Only the direct parent is checked, not higher ancestors; a page without a parent gets null.
    return parent ? parent->gameObject().GetComponent<GUIErrorMultiplayers>() : nullptr;
}

void GUIErrorMultiplayers::EquipRandomPickupsOnHome(const engine::World& world) {
    if (auto* const home = world.FindObjectOfType<Multiplayer::GUIMultiplayerHome>()) home->EquipRandomPickups();
}

}  // namespace ZK::UI
