/*
 * Handles the three ways out of the store page, which all end in GUIRate::CloseButtonOnClick for
 * the sound and the step back. They differ in what is saved first: accepting sets the mark
 * GUIRate::ShouldShowRate tests before anything else, later moves the next play count, and closing
 * writes nothing.
 */
#include "gui/screens/rate/gui_rate_google_play.h"

#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/rate_texts.h"
#include "platform/links/link_opener.h"
#include "platform/remote_config/remote_config_reads.h"

namespace ZK::UI {

void GUIRateGooglePlay::Describe(engine::TypeBuilder<GUIRateGooglePlay>& type) {
    type.Base<::UI::GUIBase>()
        .Method("AcceptButtonOnClick", &GUIRateGooglePlay::AcceptButtonOnClick)
        .Method("LaterButtonOnClick", &GUIRateGooglePlay::LaterButtonOnClick)
        .Method("CloseButtonOnClick", &GUIRateGooglePlay::CloseButtonOnClick)
        .Method("AnalyticsBack", &GUIRateGooglePlay::AnalyticsBack);
}

void GUIRateGooglePlay::OnCancel() {
    GUIBase::OnCancel();
    CloseButtonOnClick();
}

void GUIRateGooglePlay::AcceptButtonOnClick() {
    // Saved before the link opens, so the choice is already stored if the player does not return
    // to the app.
    FilePlayerPrefs::SetInt(RateTexts::kRateAppKey, 1);
    FilePlayerPrefs::Save();
    platform::LinkOpener::Current().OpenURL(platform::RemoteConfigReads::GetValueString(RateTexts::kMarketUrl));
    GUIRate::CloseButtonOnClick();
}

void GUIRateGooglePlay::LaterButtonOnClick() {
    const int later = platform::RemoteConfigReads::GetIntProperty(RateTexts::kQuantityToShowLater);
    // Overwrites the threshold set when the popup was granted: at 12 plays with a later value of
    // 3, the next time is 15.
    FilePlayerPrefs::SetInt(RateTexts::kNextShowRateKey, Configuration::playCount() + later);
    FilePlayerPrefs::Save();
    GUIRate::CloseButtonOnClick();
}

void GUIRateGooglePlay::CloseButtonOnClick() { GUIRate::CloseButtonOnClick(); }

}  // namespace ZK::UI
