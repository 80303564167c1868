/*
 * Builds one card per outfit set and tries the centred set on the store's shared preview runner.
 * LoadProducts fills m_buttonsInstances from the inventory; ShowFirstSet then scrolls and dresses
 * the runner, and UpdateStateButtons compares the cards' ids with the runner's saved tokens.
 * Trying on goes through ChangeByCustomizationString or ChangePart, while ItemSelected stores a
 * choice through SetPart. When the page loses focus or is hidden, saved tokens are put back on the
 * preview. The cards and the preview runner must both exist before the first set can be shown.
 */
#include "store_screens/custom/gui_set_custom.h"

#include <optional>
#include <string>

#include "character/customization/character_customization.h"
#include "character/customization/customization_token.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/lists/item_list.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "run/runner/zorvik_character.h"
#include "store_screens/custom/store_custom_icons.h"
#include "store_screens/custom/store_custom_list.h"
#include "store_screens/custom/store_custom_preview_stage.h"
#include "store_screens/preview/scale_item_center.h"
#include "store_screens/preview/ui_object_rotator.h"

namespace ZK::UI {

namespace {

using Store::TovoInventory;

CharacterCustomization* RunnerCustomizationOf(const ZorvikCharacter* const runner) {
    return runner ? runner->customization() : nullptr;
}

// The saved token of the part kind the id names; none without one.
std::optional<std::string> SavedTokenFor(const CharacterCustomization& customization, const std::string& id) {
    const std::optional<CustomizationPart> part = CustomizationToken::PartOf(id);
    return part ? customization.GetCustomization(*part) : std::nullopt;
}

// Every part id is the saved token of its kind.
bool Worn(const CharacterCustomization* const customization, const std::vector<std::string>& ids) {
    // No customization means not worn, whereas an empty id list falls through the loop and counts
    // as worn.
    if (!customization) return false;
    for (const std::string& id : ids) {
        // An empty optional never equals a string, so a kind without a saved token also makes the
        // set unworn. One mismatch is enough: three of four parts saved still gives false.
        if (SavedTokenFor(*customization, id) != id) return false;
    }
    return true;
}

// After the next fixed step: the runner's whole saved outfit back on the preview, while the store
// is still the top screen. Runs on the container, since the page may be hidden before the step.
engine::Routine RestoreSavedOutfit(engine::World& world) {
    co_await engine::WaitForFixedUpdate();
    // Looked up after the wait, so a runner swapped in meanwhile is the one that gets the outfit.
    CharacterCustomization* const customization =
        RunnerCustomizationOf(StoreCustomPreviewStage::Of(world).zorvikCharacterInstance.Get());
    const ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!customization || !manager || manager->currentGUIId() != ::UI::ConstGUI::customizerStore) co_return;
    customization->ChangeByCustomizationString(customization->savedPlayerCustomizationSettings());
}

}  // namespace

void GUISetCustom::Describe(engine::TypeBuilder<GUISetCustom>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_buttonBasic", &GUISetCustom::m_buttonBasic)
        .Field("m_horizontal", &GUISetCustom::m_horizontal)
        .Field("m_scaleItemCenter", &GUISetCustom::m_scaleItemCenter)
        .Field("m_itemsIcons", &GUISetCustom::m_itemsIcons)
        .Field("m_goCamera", &GUISetCustom::m_goCamera)
        .Field("m_uiObjectRotator", &GUISetCustom::m_uiObjectRotator)
        .Method("ItemShown", &GUISetCustom::ItemShown);
}

// Adding and removing share one binding, which keeps Awake and OnDestroy paired. The callback is
// bound to this, so it must not stay registered once the page is gone.
void GUISetCustom::Subscribe(const bool add) {
    Messenger::SetListening(add, TovoEvent::InventoryEvents::SelectedCharacterChanged,
                            Callback<CharacterType>::Bind<&GUISetCustom::CharacterChanged>(this));
}

void GUISetCustom::Awake() { Subscribe(true); }

void GUISetCustom::OnDestroy() { Subscribe(false); }

ZorvikCharacter* GUISetCustom::PreviewRunner() const {
    return StoreCustomPreviewStage::Of(gameObject().world()).zorvikCharacterInstance.Get();
}

void GUISetCustom::InitCharacter() {
    StoreCustomPreviewStage::InitCharacter(
        gameObject().world(), m_goCamera.Get(), m_pivotCharacter, m_uiObjectRotator.Get(),
        PreviewRunnerSetup{.templateOf = {},
                           .extras =
                               [](ZorvikCharacter& runner) {
                                   if (CharacterCustomization* const customization = runner.customization()) {
                                       customization->BuildCharacter();
                                   }
                               },
                           .destroyPreviousAtOnce = false});
}

void GUISetCustom::LoadProducts() {
    // Set even when the checks below return early: from here on CharacterChanged may rebuild the
    // list.
    m_loaded = true;
    engine::World& world = gameObject().world();
    HorizontalScrollSnap* const list = m_horizontal.Get();
    // The old cards go before the checks, so a missing inventory or source card leaves an empty
    // list instead of the previous runner's sets.
    if (list) StoreCustomList::Clear(world, *list);
    m_buttonsInstances.clear();
    const TovoInventory* const inventory = TovoInventory::Instance();
    const ButtonStoreCustomSets* const source = m_buttonBasic.Get();
    if (!inventory || !source || !list) return;
    for (auto& [set, parts] : inventory->GetCharacterCustomizationSetProduct(inventory->selectedCharacter())) {
        ButtonStoreCustomSets* const card = StoreCustomList::AddClone(world, *source, *list);
        // The parts are moved into this call, so nothing after it may read them. The icon is
        // looked up by the set's name, not by a part id.
        card->Setting(set, StoreCustomIcons::Find(m_itemsIcons.Get(), CharacterCustomizationSetName(set)), std::move(parts));
        m_buttonsInstances.emplace_back(card);
    }
}

void GUISetCustom::Start() {
    GUIBase::Start();
    // The order matters: the card states and the first set need both the cards and the preview
    // runner.
    LoadProducts();
    InitCharacter();
    UpdateStateButtons();
    ShowFirstSet();
}

void GUISetCustom::OnEnable() {
    // Unless ShownAgain returns true nothing happens here, as Start does the same work. The cards
    // are not reloaded, because CharacterChanged already rebuilt them when the runner changed.
    if (!m_activations.ShownAgain()) return;
    if (m_buttonsInstances.empty()) return;
    InitCharacter();
    UpdateStateButtons();
    ShowFirstSet();
}

void GUISetCustom::OnDisable() {
    // Closing the store takes the preview anyway.
    if (ExtensionMethods::BeingDestroyed(gameObject())) return;
    const ButtonStoreCustomSets* const first = m_buttonsInstances.empty() ? nullptr : m_buttonsInstances.front().Get();
    CharacterCustomization* const customization = RunnerCustomizationOf(PreviewRunner());
    if (!first || !customization) return;
    // The first card only supplies the part kinds to go through: each id is mapped to its kind's
    // saved token, and that token goes back on the preview. A kind without a saved token, or whose
    // token is the card's own id, is left as it is.
    for (const Store::TovoCharacterCustomizationPartProduct* const part : first->Products()) {
        const std::optional<std::string> saved = SavedTokenFor(*customization, part->id());
        if (saved && *saved != part->id()) customization->ChangePart(*saved);
    }
    UpdateStateButtons();
}

void GUISetCustom::ShowFirstSet() {
    const ButtonStoreCustomSets* const first = m_buttonsInstances.empty() ? nullptr : m_buttonsInstances.front().Get();
    if (!first) return;
    const int found = GetIndexbyId(first->characterCustomizationSet());
    // -1 means no list or no matching card, and 0 then still tries on the first card. The index is
    // used for the list's children and for m_buttonsInstances alike, so both must keep the same
    // order.
    const int index = found == -1 ? 0 : found;
    if (HorizontalScrollSnap* const list = m_horizontal.Get()) list->GoToScreen(index);
    ShowPatsInCharacter(index);
}

void GUISetCustom::CharacterChanged(CharacterType /*type*/) {
    // Before Start has loaded the list there is nothing to rebuild, and Start reads the selected
    // runner itself.
    if (!m_loaded) return;
    LoadProducts();
    // Must follow LoadProducts, which has just replaced the list's children.
    if (GUI::ScaleItemCenter* const scale = m_scaleItemCenter.Get()) scale->UpdateElements();
}

void GUISetCustom::UpdateStateButtons() {
    const CharacterCustomization* const customization = RunnerCustomizationOf(PreviewRunner());
    for (auto card = m_buttonsInstances.rbegin(); card != m_buttonsInstances.rend(); ++card) {
        // The reference to a card can be empty, hence the check. Without a preview runner Worn
        // gives false for each card, while the bought state is still shown.
        if (ButtonStoreCustomSets* const live = card->Get()) live->UpdateGui(live->AllBought(), Worn(customization, live->partsIds()));
    }
}

void GUISetCustom::ShowPatsInCharacter(const int index) {
    // Rejects -1 and positions past the end before the cast to an unsigned index; with 3 cards, 0
    // to 2 pass.
    if (index < 0 || index >= static_cast<int>(m_buttonsInstances.size())) return;
    ButtonStoreCustomSets* const card = m_buttonsInstances[static_cast<std::size_t>(index)].Get();
    CharacterCustomization* const customization = RunnerCustomizationOf(PreviewRunner());
    if (!card || !customization) return;
    std::string joined;
    // The ids are joined without a separator, so the whole outfit changes in a single call.
    for (const std::string& id : card->partsIds()) joined += id;
    customization->ChangeByCustomizationString(joined);
}

void GUISetCustom::ItemShown(const int index) { ShowPatsInCharacter(index); }

void GUISetCustom::ItemSelected(const std::vector<std::string>& idsParts) {
    if (CharacterCustomization* const customization = RunnerCustomizationOf(PreviewRunner())) {
        for (auto id = idsParts.rbegin(); id != idsParts.rend(); ++id) customization->SetPart(*id);
    }
    // Runs after the last SetPart, so the worn marks compare against the newly saved tokens.
    UpdateStateButtons();
}

int GUISetCustom::GetIndexbyId(const CharacterCustomizationSet set) const {
    const HorizontalScrollSnap* const list = m_horizontal.Get();
    if (!list) return -1;
    const std::vector<engine::GameObject*> items = list->ChildObjects();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Children without a card component are skipped but still counted, so the result is a list
        // position: with a plain child at 0 and the matching card at 1 it is 1.
        const auto* const card = items[i]->GetComponent<ButtonStoreCustomSets>();
        if (card && card->characterCustomizationSet() == set) return static_cast<int>(i);
    }
    return -1;
}

void GUISetCustom::Focus() {
    GUIBase::Focus();
    StoreCustomPreviewStage::AimRotator(gameObject().world(), m_uiObjectRotator.Get());
    UpdateStateButtons();
}

void GUISetCustom::LostFocus() {
    GUIBase::LostFocus();
    // The routine needs only the world, so the parent can run it; without a parent the page runs
    // it itself.
    engine::Component* const host = guiParent();
    (host ? host : static_cast<engine::Component*>(this))->StartCoroutine(RestoreSavedOutfit(gameObject().world()));
}

}  // namespace ZK::UI
