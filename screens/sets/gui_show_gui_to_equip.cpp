/*
 * Presents a single part and leads either to the store or back to the previous screen. Start takes
 * the product, icon, button choice and closing callback from the extras; the store button turns
 * the product's id into a store page through StorePageOf, while cancelling closes the page and
 * runs the callback. Going to the store does not run that callback.
 */
#include "screens/sets/gui_show_gui_to_equip.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/ref_codec.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/sets/fade_to_screen.h"
#include "screens/sets/sets_screen_texts.h"

namespace ZK::UI {

namespace {
using ::UI::ConstGUI;
using Store::TovoCharacterCustomizationPartProduct;
}  // namespace

void GUIShowGUIToEquip::Describe(engine::TypeBuilder<GUIShowGUIToEquip>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_setPartIcon", &GUIShowGUIToEquip::m_setPartIcon)
        .Field("m_btnGoToCustomStore", &GUIShowGUIToEquip::m_btnGoToCustomStore)
        .Field("m_btnAccept", &GUIShowGUIToEquip::m_btnAccept)
        .Method("ShowSetPartInCustomStore", &GUIShowGUIToEquip::ShowSetPartInCustomStore)
        .Method("OnCancel", &GUIShowGUIToEquip::OnCancel);
}

void GUIShowGUIToEquip::Start() {
    ::UI::GUIBase::Start();
    m_product = GetObjectExtra<TovoCharacterCustomizationPartProduct*>(std::string(SetsScreenTexts::kPartProduct), nullptr);
    m_callbackToClose = GetObjectExtra<::UI::Action>(std::string(SetsScreenTexts::kCloseCallback), nullptr);
    if (engine::ui::Image* const icon = m_setPartIcon.Get()) {
        icon->sprite = GetStringExtra(std::string(SetsScreenTexts::kIcon), {});
    }
    const bool goToStore = GetBoolExtra(std::string(SetsScreenTexts::kIsGoToCustomStore), true);
    // The two buttons are opposites, so exactly one is active when both are assigned; without the
    // extra it is the store button.
    if (engine::GameObject* const button = m_btnGoToCustomStore.Get()) button->SetActive(goToStore);
    if (engine::GameObject* const button = m_btnAccept.Get()) button->SetActive(!goToStore);
}

int GUIShowGUIToEquip::StorePageOf(const std::string_view productId) {
    using Page = ConstGUI::CustomizerStore;
    constexpr std::array<std::pair<char, int>, 4> kPages{
        {{'B', Page::bootsCustom}, {'C', Page::shirtCustom}, {'H', Page::hatCustom}, {'L', Page::pantCustom}}};
    // The array order decides, not the position in the id: an id with both L and C gives
    // shirtCustom, because C is tested before L. The search is case-sensitive and covers the whole
    // id, so a lower-case h does not count as a hat.
    for (const auto& [letter, page] : kPages) {
        if (productId.find(letter) != std::string_view::npos) return page;
    }
    return Page::characterSelection;
}

void GUIShowGUIToEquip::ShowSetPartInCustomStore() {
    // A null product gives an empty id, which matches no letter and so opens character selection.
    const std::string id = m_product ? m_product->id() : std::string();
    FadeToScreen(ConstGUI::customizerStore,
                 {SetsScreenTexts::kIndex, StorePageOf(id), SetsScreenTexts::kForcePartSelected, id}, nullptr);
}

void GUIShowGUIToEquip::OnCancel() {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The callback is captured by copy, so the lambda does not depend on this page still existing
    // when it runs.
    manager->BackUI([callback = m_callbackToClose] {
        if (callback) callback();
    });
}

}  // namespace ZK::UI
