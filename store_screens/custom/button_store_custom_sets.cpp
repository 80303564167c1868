/*
 * Runs the card of a whole customisation set: it shows whether the set is for sale, selectable or
 * selected, and opens the matching set popup when clicked. Setting supplies the set, icon and
 * parts that the other methods work from. A click passes the page's input check, centres the card
 * and starts a coroutine that opens the popup one frame later. The card itself buys and equips
 * nothing; it hands the set and its parts to the popup.
 */
#include "store_screens/custom/button_store_custom_sets.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/products/tovo_character_customization_part_product.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/events/pointer_event_data.h"
#include "gui/screens/const_gui.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "store_screens/custom/gui_set_custom.h"
#include "store_screens/custom/store_custom_icons.h"
#include "store_screens/custom/store_custom_popup.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/store_button_actions.h"

namespace ZK::UI {

namespace {

namespace T = StoreCustomTexts;
using ::UI::ConstGUI;

void SetComponentShown(engine::Component* const component, const bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void ButtonStoreCustomSets::Describe(engine::TypeBuilder<ButtonStoreCustomSets>& type) {
    type.Field("m_iconSprite", &ButtonStoreCustomSets::m_iconSprite)
        .Field("m_setButton", &ButtonStoreCustomSets::m_setButton)
        .Field("m_selectButton", &ButtonStoreCustomSets::m_selectButton)
        .Field("m_buttonSelected", &ButtonStoreCustomSets::m_buttonSelected);
}

void ButtonStoreCustomSets::Start() {
    // Both buttons run the same handler, since the popup page is chosen from the parts' stock and
    // not from the button pressed.
    for (const engine::Ref<engine::ui::Button>& button : {m_setButton, m_selectButton}) {
        if (engine::ui::Button* const live = button.Get()) live->onClick.AddListener([this] { SetButtonOnClick(); });
    }
}

void ButtonStoreCustomSets::Setting(const CharacterCustomizationSet set, const engine::ui::Image* const icon,
                                    Store::TovoInventory::PartList parts) {
    m_characterCustomizationSet = set;
    StoreCustomIcons::Show(m_iconSprite.Get(), icon);
    m_products = std::move(parts);
}

// Builds the ids on the first call and keeps them, so call it after Setting: once filled, the list
// is not built again. With no parts it stays empty.
const std::vector<std::string>& ButtonStoreCustomSets::partsIds() {
    if (m_partsIds.empty()) {
        for (const Store::TovoCharacterCustomizationPartProduct* const part : m_products) m_partsIds.push_back(part->id());
    }
    return m_partsIds;
}

// One part without stock makes the set not bought. For an empty part list all_of returns true, so
// a set without parts counts as bought.
bool ButtonStoreCustomSets::AllBought() const {
    return std::all_of(m_products.begin(), m_products.end(),
                       [](const Store::TovoCharacterCustomizationPartProduct* const part) { return part->stock() > 0.0f; });
}

// Exactly one of the three objects is shown. The equipped flag matters only for a bought set: with
// isBought false the set button shows even if equipped is true.
void ButtonStoreCustomSets::UpdateGui(const bool isBought, const bool equipped) {
    SetComponentShown(m_selectButton.Get(), isBought && !equipped);
    SetComponentShown(m_buttonSelected.Get(), isBought && equipped);
    SetComponentShown(m_setButton.Get(), !isBought);
}

GUISetCustom* ButtonStoreCustomSets::_interface() {
    // Searched for on first use and then kept; a failed search is repeated on the next call.
    if (!m_interface) m_interface = gameObject().GetComponentInParent<GUISetCustom>();
    return m_interface.Get();
}

HorizontalScrollSnap* ButtonStoreCustomSets::scrollSnap() {
    if (!m_scrollSnap) m_scrollSnap = gameObject().GetComponentInParent<HorizontalScrollSnap>();
    return m_scrollSnap.Get();
}

void ButtonStoreCustomSets::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) {
    const int index = transform().GetSiblingIndex();
    engine::Log::Info(std::string(T::kSetButtonOnClick) + std::to_string(index));
    if (HorizontalScrollSnap* const list = scrollSnap()) list->GoToScreen(index);
}

void ButtonStoreCustomSets::SetButtonOnClick() {
    const GUISetCustom* const page = _interface();
    // Leaves before the centring and the sound, so a click while the page takes no input has no
    // effect at all.
    if (!page || !page->inputActive()) return;
    engine::ui::PointerEventData click;
    OnPointerClick(click);
    StoreButtonActions::PlayClickSound();
    // AllBought is evaluated now and passed by value, so the popup reflects the stock at the
    // moment of the click even though it opens a frame later.
    StartCoroutine(OpenSetPopupNextFrame(AllBought()));
}

engine::Routine ButtonStoreCustomSets::OpenSetPopupNextFrame(const bool allBought) {
    co_await engine::WaitForNextFrame();
    // The first part's own set takes precedence over the one given to Setting, which is used only
    // when there are no parts.
    const CharacterCustomizationSet set = m_products.empty() ? m_characterCustomizationSet : m_products.front()->set();
    int page = ConstGUI::Sets::buyCustomSet;
    // Ownership is tested before the set's kind: a fully bought Tusko set opens the equip page, an
    // incomplete one the Tusko buy page, and an incomplete set of another kind, Pelmin aside, the
    // general buy page.
    if (allBought) {
        page = ConstGUI::Sets::equipCustomSet;
    } else if (set == CharacterCustomizationSet::Tusko) {
        page = ConstGUI::Sets::buyTuskoSet;
    } else if (set == CharacterCustomizationSet::Pelmin) {
        page = ConstGUI::Sets::buyPelminSet;
    }
    StoreCustomPopup::ShowPopupPage(ConstGUI::sets, page,
                                    ::UI::ExtraPairs{std::string(T::kSetType), set, std::string(T::kProducts), m_products});
}

}  // namespace ZK::UI
