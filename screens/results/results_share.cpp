/*
 * Opens the share pages of the results screens through the GUI manager. Feed and screenshot
 * sharing go through ShowPage, which picks a popup and one of its pages by an index passed as an
 * extra. The result message opens its popup itself, because it also has to hand over a text id.
 * Without a GUI manager no popup opens.
 */
#include "screens/results/results_share.h"

#include <string>

#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/gui_gradient.h"
#include "screens/common/screen_calls.h"
#include "screens/results/results_texts.h"

namespace ResultsShare {

namespace {

void ShowPage(const int popup, const int page) {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        manager->ShowPopup(popup, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
    }
}

}  // namespace

void ShowShareFeed() { ShowPage(UI::ConstGUI::facebook, UI::ConstGUI::Facebook::shareFeed); }

void ShareScreenshot() {
    ScreenCalls::PlayButtonSound();
    // The popup opens inside the fade's callback, and ContinueGradient has to follow it there so
    // that the fade can go on.
    GUIGradient::ShowGradient(ResultsTexts::kShareFadeIn, ResultsTexts::kShareFadeSolid, ResultsTexts::kShareFadeOut,
                              false, true, nullptr, [] {
                                  ShowPage(UI::ConstGUI::shareScreenshot, UI::ConstGUI::shareScreen::shareEndless);
                                  GUIGradient::ContinueGradient();
                              });
}

void ShowSharedResult(const bool success) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    manager->ShowPopup(UI::ConstGUI::popupGeneric, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey),
                                                                  UI::ConstGUI::PopupGeneric::acceptNoTitleFacebook});
    // The extras go to whatever currentGUI returns at this point, so ShowPopup has to come first.
    UI::GUISubGUIBase::PutExtra(manager->currentGUI(),
                                UI::ExtraPairs{std::string(ScreensTexts::kDescriptionIdKey),
                                               std::string(success ? ResultsTexts::kSharedSuccess : ResultsTexts::kSharedFailed)});
}

}  // namespace ResultsShare
