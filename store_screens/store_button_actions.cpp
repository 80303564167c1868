#include "store_screens/store_button_actions.h"

#include <string>

#include "engine/core/game_object.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "platform/native/internet_reachability.h"
#include "store_screens/store_screens_texts.h"

namespace StoreButtonActions {

void PlayClickSound() {
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayButtonGeneric();
}

bool CheckInternet() {
    if (platform::InternetReachability::Current().reachable()) return true;
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return false;
    manager->ShowPopup(UI::ConstGUI::popupGeneric,
                       UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), UI::ConstGUI::PopupGeneric::acceptNoTitle});
    UI::GUISubGUIBase::PutExtra(manager->currentGUI(), UI::ExtraPairs{std::string(ScreensTexts::kDescriptionIdKey),
                                                                      std::string(StoreScreensTexts::kNoInternetId)});
    return false;
}

void ShowPurchaseResult(const bool success) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    const int page = success ? UI::ConstGUI::TransactionInfo::purchaseSuccess : UI::ConstGUI::TransactionInfo::purchaseFailed;
    manager->ShowPopup(UI::ConstGUI::transactionInfo, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
}

void RotateGlow(const engine::Ref<engine::GameObject>& glow) {
    if (engine::GameObject* const live = glow.Get()) {
        live->transform().Rotate({0.0F, 0.0F, StoreScreensTexts::kGlowDegreesPerFrame});
    }
}

}  // namespace StoreButtonActions
