/*
 * Shows the parts of the set passed in as an extra and offers two ways out of the page. Start
 * fills the slots once; each button handler then plays the click sound and hands over to the fade
 * or to the screen manager. Nothing is bought here.
 */
#include "screens/sets/gui_buy_tusko_set.h"

#include <string>

#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "foundation/config/configuration.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/sets/fade_to_screen.h"
#include "screens/sets/sets_screen_texts.h"

namespace ZK::UI {

namespace {
using ::UI::ConstGUI;

void PlayButtonSound() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
}
}  // namespace

void GUIBuyTuskoSet::Describe(engine::TypeBuilder<GUIBuyTuskoSet>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_PartsIconsList", &GUIBuyTuskoSet::m_PartsIconsList)
        .Field("m_objsToShowPart", &GUIBuyTuskoSet::m_objsToShowPart)
        .Method("ShowLevelsMenuButtonOnClick", &GUIBuyTuskoSet::ShowLevelsMenuButtonOnClick)
        .Method("ShowStoreButtonOnClick", &GUIBuyTuskoSet::ShowStoreButtonOnClick)
        .Method("OnCancel", &GUIBuyTuskoSet::OnCancel);
}

void GUIBuyTuskoSet::Start() {
    ::UI::GUIBase::Start();
    // Without the extra the list is empty, and ShowParts leaves the slots untouched.
    m_products = GetObjectExtra<PartProducts>(std::string(SetsScreenTexts::kProducts), {});
    ShowParts(m_objsToShowPart, m_PartsIconsList, m_products, true);
}

void GUIBuyTuskoSet::ShowLevelsMenuButtonOnClick() {
    PlayButtonSound();
    // The game mode changes in the callback, so the old screens keep their mode until the levels
    // menu is shown.
    FadeToScreen(ConstGUI::levelsMenu, {}, [] { Configuration::SetCurrentGameMode(GameMode::Mission); });
}

void GUIBuyTuskoSet::ShowStoreButtonOnClick() {
    PlayButtonSound();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // Going back comes first so that it applies to this page and not to the store popup opened
    // next.
    manager->BackUI();
    manager->ShowPopup(ConstGUI::inapStore);
}

void GUIBuyTuskoSet::OnCancel() {
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace ZK::UI
