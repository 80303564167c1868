/*
 * Runs the page shown when a pickup slot is empty: Start finds the parent container, and both the
 * equip button and cancel close the screen through it.
 */
#include "race/screens/gui_error_pickups_no_selected.h"

#include "engine/core/game_object.h"
#include "race/screens/gui_error_multiplayers.h"
#include "screens/common/screen_calls.h"

namespace ZK::UI {

void GUIErrorPickupsNoSelected::Describe(engine::TypeBuilder<GUIErrorPickupsNoSelected>& type) {
    type.Base<::UI::GUIBase>()
        .Method("EquipButtonOnClick", &GUIErrorPickupsNoSelected::EquipButtonOnClick)
        .Method("OnCancel", &GUIErrorPickupsNoSelected::OnCancel);
}

void GUIErrorPickupsNoSelected::Start() {
    GUIBase::Start();
    m_gui = engine::Ref<GUIErrorMultiplayers>(GUIErrorMultiplayers::Of(*this));
}

void GUIErrorPickupsNoSelected::EquipButtonOnClick() {
    // Equips first, while this page and its world are surely still there; OnCancel then adds the
    // button sound and closes the screen.
    GUIErrorMultiplayers::EquipRandomPickupsOnHome(gameObject().world());
    OnCancel();
}

void GUIErrorPickupsNoSelected::OnCancel() {
    ScreenCalls::PlayButtonSound();
    if (GUIErrorMultiplayers* const gui = m_gui.Get()) gui->CloseButtonOnClick();
}

}  // namespace ZK::UI
