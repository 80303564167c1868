/*
 * Writes the configured coin amount into its label at start and goes back, with a click sound, on
 * cancel.
 */
#include "store_screens/transaction/gui_rewarded_ads.h"

#include <string>

#include "foundation/config/configuration.h"
#include "gui/screens/gui_manager.h"
#include "store_screens/store_button_actions.h"

void GUIRewardedAds::Describe(engine::TypeBuilder<GUIRewardedAds>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_coinsNumberText", &GUIRewardedAds::m_coinsNumberText)
        .Method("OnCancel", &GUIRewardedAds::OnCancel);
}

void GUIRewardedAds::Start() {
    GUIBase::Start();
    // The number comes from the configuration, which WatchVideoButton also pays from, and not from
    // the payment itself.
    if (engine::ui::MeshText* const coins = m_coinsNumberText.Get()) coins->text = std::to_string(Configuration::numberCoins());
}

void GUIRewardedAds::OnCancel() {
    StoreButtonActions::PlayClickSound();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
}
