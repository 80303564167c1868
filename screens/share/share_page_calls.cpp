/*
 * Answers two page buttons with the button sound followed by work that finishes in a callback: a
 * camera read-back leading to a popup, or a fade that closes the current one. Both callbacks ask
 * for the GUI manager when they run, not when the button is pressed.
 */
#include "screens/share/share_page_calls.h"

#include <string>

#include "engine/core/game_object.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/gui_gradient.h"
#include "screens/common/screen_calls.h"
#include "screens/results/results_texts.h"
#include "screens/share/camera_share.h"
#include "screens/share/share_texts.h"

namespace SharePageCalls {

void ShareScreenShot(UI::GUIBase& page, CameraShare* const camera, engine::GameObject* const buttons) {
    ScreenCalls::PlayButtonSound();
    if (!camera) return;
    // The picture arrives through a callback, so the page and its buttons are kept as Refs and
    // tested with Get() there, not captured as raw pointers.
    const engine::Ref<UI::GUIBase> self(&page);
    const engine::Ref<engine::GameObject> shownButtons(buttons);
    camera->GetpixelsScreen([self, shownButtons](engine::Texture2D* const picture) {
        UI::GUIManager* const manager = UI::GUIManager::instance();
        if (!manager) return;
        const UI::Action shown = [self, shownButtons] {
            if (engine::GameObject* const hidden = shownButtons.Get()) hidden->SetActive(false);
            if (UI::GUIBase* const live = self.Get()) live->LostFocus();
        };
        manager->ShowPopup(UI::ConstGUI::shareImage, ShareTexts::kImagePopupDelay, shown,
                           UI::MakeExtras(UI::ExtraPairs{std::string(ShareTexts::kTextureKey), picture}));
    });
}

void GoBack(const std::function<void()>& atBlack) {
    ScreenCalls::PlayButtonSound();
    GUIGradient::ShowGradient(ResultsTexts::kShareFadeIn, ResultsTexts::kShareFadeSolid, ResultsTexts::kShareFadeOut, false,
                              true, nullptr, [atBlack] {
                                  // The popup is closed before atBlack runs, and ContinueGradient
                                  // is called even without a manager or an atBlack, so the fade
                                  // does not stay at black.
                                  if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
                                  if (atBlack) atBlack();
                                  GUIGradient::ContinueGradient();
                              });
}

}  // namespace SharePageCalls
