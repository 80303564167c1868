/*
 * Decides whether the rate popup may open, picks its first page and holds the sound, page switch
 * and close its pages share. CheckShowRate runs the due test, then matches the screen name, then
 * asks for a page. The state is split: saved preferences keep the already-rated mark and the next
 * play count due, while RateSession keeps a flag for this run only.
 */
#include "gui/screens/rate/gui_rate.h"

#include <string>

#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/string_extensions.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/rate/rate_texts.h"
#include "gui/screens/screens_texts.h"
#include "platform/remote_config/remote_config_reads.h"

namespace ZK::UI {

namespace {

RateSession& Session() { return engine::Services().Get<RateSession>(); }

}  // namespace

bool GUIRate::rateShowedThisSession() { return Session().rateShowedThisSession; }

bool GUIRate::ShouldShowRate() {
    if (FilePlayerPrefs::GetInt(RateTexts::kRateAppKey, 0) == 1) return false;
    const bool oncePerSession = platform::RemoteConfigReads::GetIntProperty(RateTexts::kAskOncePerSession) != 0;
    if (oncePerSession && Session().rateShowedThisSession) return false;
    const int quantity = platform::RemoteConfigReads::GetIntProperty(RateTexts::kQuantityToShow);
    // The first call seeds the threshold: with a quantity of 5 and 2 plays it stores 5, and the
    // test below refuses until the play count reaches 5.
    if (FilePlayerPrefs::GetInt(RateTexts::kNextShowRateKey, RateTexts::kNextShowUnset) == RateTexts::kNextShowUnset) {
        FilePlayerPrefs::SetInt(RateTexts::kNextShowRateKey, quantity);
        FilePlayerPrefs::Save();
    }
    const int playCount = Configuration::playCount();
    if (playCount < FilePlayerPrefs::GetInt(RateTexts::kNextShowRateKey, RateTexts::kNextShowReadDefault)) return false;
    // Counts from the current plays, not from the old threshold: at 7 plays with a quantity of 5
    // the next time is 12, even if the popup was due at 5.
    FilePlayerPrefs::SetInt(RateTexts::kNextShowRateKey, playCount + quantity);
    FilePlayerPrefs::Save();
    Session().rateShowedThisSession = true;
    return true;
}

int GUIRate::GetRateSubGui() {
    using Rate = ::UI::ConstGUI::Rate;
    switch (platform::RemoteConfigReads::GetValueLong(RateTexts::kShowPopup)) {
        case 1: return Rate::rateStars;
        case 2: return Rate::rateSingleGooglePlay;
        case 3: return Rate::rateGooglePlay;
        case 4: return Rate::rateSingleAppStore;
        default: return -1;
    }
}

void GUIRate::CheckShowRate(const std::string_view uiName) {
    const std::string interfaces = platform::RemoteConfigReads::GetValueString(RateTexts::kShowInterfaces);
    // This call changes saved state, so its place matters: a page of -1 further down also uses up
    // the due point and marks the session, though no popup opens.
    if (!ShouldShowRate()) return;
    if (!StringExtensions::Contains(interfaces, uiName, StringComparison::OrdinalIgnoreCase)) return;
    const int page = GetRateSubGui();
    if (page == -1) return;
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
        manager->ShowPopup(::UI::ConstGUI::rate, ::UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
    }
}

void GUIRate::PlayButtonSound() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
}

void GUIRate::ShowPage(const ::UI::GUIBase& page, const int index) {
    PlayButtonSound();
    // A page whose parent is not a multi-page screen plays the sound and stays where it is.
    if (auto* const popup = dynamic_cast<::UI::GUISubGUIBase*>(page.guiParent())) popup->ShowSubGui(index);
}

void GUIRate::CloseButtonOnClick() {
    PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace ZK::UI
