#pragma once

#include "engine/core/object.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The store page of the rate popup (also the single store pages): rate now, later or close.
class GUIRateGooglePlay : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIRateGooglePlay, "ZK.UI.GUIRateGooglePlay")
public:
    static void Describe(engine::TypeBuilder<GUIRateGooglePlay>& type);

    void OnCancel() override;
    // "rateApp" = 1 (saved: the popup never shows again), the "market_url" address opens, the
    // popup closes.
    void AcceptButtonOnClick();
    // The next time becomes the play count + "rate_game_quantity_to_show_later" (saved).
    void LaterButtonOnClick();
    // The next time stays as scheduled.
    void CloseButtonOnClick();
    void AnalyticsBack() {}
};

}  // namespace ZK::UI
