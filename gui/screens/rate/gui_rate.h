#pragma once

#include <string_view>

#include "engine/core/service_registry.h"
#include "gui/screens/gui_sub_gui_base.h"

namespace ZK::UI {

// The rate popup (screen 30): a multi-page screen whose first page comes from remote
// configuration. Whether it may open is decided by the play count, the saved next time and
// whether it was already granted since the app started.
class GUIRate : public ::UI::GUISubGUIBase {
    ENGINE_COMPONENT_NAMED(GUIRate, "ZK.UI.GUIRate")
public:
    static void Describe(engine::TypeBuilder<GUIRate>& type) { type.Base<::UI::GUISubGUIBase>(); }

    // Runs the due test, then opens the popup over the current screen on its first page when
    // `uiName` is listed in "rate_show_interfaces" (ignoring case). A refused name still takes
    // the due point.
    static void CheckShowRate(std::string_view uiName);
    // The due test; a true answer has already scheduled the next time, marked the session and
    // saved the preferences.
    static bool ShouldShowRate();
    // The first page from "rate_show_popup"; -1 for no popup.
    static int GetRateSubGui();
    // The button sound and one screen back: every page closes the popup here.
    static void CloseButtonOnClick();
    // The button sound, then the popup holding `page` switches to page `index`.
    static void ShowPage(const ::UI::GUIBase& page, int index);
    static void PlayButtonSound();
    // The popup was granted since the app (this world) started.
    static bool rateShowedThisSession();
};

// Per world: whether the rate popup was granted in this run of the app.
struct RateSession {
    bool rateShowedThisSession = false;
};

}  // namespace ZK::UI

template <>
struct engine::ServiceDefault<ZK::UI::RateSession> {
    using type = ZK::UI::RateSession;
};
