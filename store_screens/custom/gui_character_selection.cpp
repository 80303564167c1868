/*
 * Runs the runner page: one button per runner, a name label and the shared preview runner. The
 * runner and the camera rig are kept in the world's preview stage, so the page looks them up there
 * each time. ItemShown follows the list and changes the preview, ItemSelected writes the
 * inventory, and LostFocus brings the two together again. Start loads the buttons and sets up the
 * runner before it marks the selected item, since marking needs both.
 */
#include "store_screens/custom/gui_character_selection.h"

#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_character_product.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/material.h"
#include "engine/ui/mesh_text.h"
#include "gui/widgets/lists/item_list.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "run/runner/zorvik_character.h"
#include "store_screens/custom/store_custom_icons.h"
#include "store_screens/custom/store_custom_list.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/preview/ui_object_rotator.h"

namespace ZK::UI {

using Store::TovoCharacterProduct;
using Store::TovoInventory;

void GUICharacterSelection::Describe(engine::TypeBuilder<GUICharacterSelection>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_characterDataBase", &GUICharacterSelection::m_characterDataBase)
        .Field("m_buttonBasic", &GUICharacterSelection::m_buttonBasic)
        .Field("m_nameCharacterText", &GUICharacterSelection::m_nameCharacterText)
        .Field("m_horizontal", &GUICharacterSelection::m_horizontal)
        .Field("m_goCamera", &GUICharacterSelection::m_goCamera)
        .Field("m_shadowMaterial", &GUICharacterSelection::m_shadowMaterial)
        .Field("m_uiObjectRotator", &GUICharacterSelection::m_uiObjectRotator)
        .Field("m_CharacterIcons", &GUICharacterSelection::m_CharacterIcons)
        .Method("ItemShown", static_cast<void (GUICharacterSelection::*)(int)>(&GUICharacterSelection::ItemShown));
}

engine::Ref<engine::GameObject>& GUICharacterSelection::cameraGoInstance(engine::World& world) {
    // Returned by reference, so a caller can also replace what the stage holds.
    return StoreCustomPreviewStage::Of(world).cameraGoInstance;
}

engine::Ref<ZorvikCharacter>& GUICharacterSelection::zorvikCharacterInstance(engine::World& world) {
    return StoreCustomPreviewStage::Of(world).zorvikCharacterInstance;
}

ZorvikCharacter* GUICharacterSelection::PreviewRunner() const {
    return zorvikCharacterInstance(gameObject().world()).Get();
}

PreviewRunnerSetup GUICharacterSelection::RunnerSetup() const {
    // The handles are copied into the lambdas, which therefore do not depend on the page itself.
    // The database is resolved at each call, and one that is gone gives no template.
    const engine::Ref<Tovo::DAO::CharacterDataBase> database = m_characterDataBase;
    const engine::Ref<engine::Material> shadow = m_shadowMaterial;
    return PreviewRunnerSetup{
        .templateOf = [database](const CharacterType type) -> const ZorvikCharacter* {
            Tovo::DAO::CharacterDataBase* const live = database.Get();
            return live ? live->GetZorvikCharacterById<ZorvikCharacter>(static_cast<int>(type)) : nullptr;
        },
        .extras = [shadow](ZorvikCharacter& runner) { StoreCustomPreviewStage::SetShadowMaterial(runner, shadow.Get()); },
        .destroyPreviousAtOnce = true,
    };
}

void GUICharacterSelection::InitCharacter() {
    // Nothing else in this class fills m_pivotCharacter, so InstantiatePlayer does nothing until
    // this call has set it.
    StoreCustomPreviewStage::InitCharacter(gameObject().world(), m_goCamera.Get(), m_pivotCharacter,
                                           m_uiObjectRotator.Get(), RunnerSetup());
}

void GUICharacterSelection::InstantiatePlayer(const CharacterType type) {
    engine::GameObject* const pivot = m_pivotCharacter.Get();
    if (!pivot) return;
    StoreCustomPreviewStage::InstantiatePlayer(gameObject().world(), *pivot, type, m_uiObjectRotator.Get(),
                                               RunnerSetup());
}

void GUICharacterSelection::LoadProducts() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    const ButtonStoreCustomSprite* const source = m_buttonBasic.Get();
    HorizontalScrollSnap* const list = m_horizontal.Get();
    if (!inventory || !source || !list) return;
    for (const TovoCharacterProduct* const product : inventory->GetCharacters()) {
        ButtonStoreCustomSprite* const button = StoreCustomList::AddClone(gameObject().world(), *source, *list);
        // Icons are matched by product id; the button also takes a null icon.
        button->Setting(product->id(), StoreCustomIcons::Find(m_CharacterIcons.Get(), product->id()));
        m_buttonsInstances.emplace_back(button);
    }
}

void GUICharacterSelection::ShowName(const TovoCharacterProduct* const product) const {
    engine::ui::MeshText* const label = m_nameCharacterText.Get();
    // A null product leaves the label's text as it was.
    if (label && product) label->text = product->name();
}

void GUICharacterSelection::ScrollToSelected() const {
    const TovoInventory* const inventory = TovoInventory::Instance();
    const TovoCharacterProduct* const selected =
        inventory ? inventory->GetCharacterProduct(inventory->selectedCharacter()) : nullptr;
    StoreCustomList::ScrollToId(m_horizontal.Get(), selected ? selected->id() : std::string());
}

void GUICharacterSelection::Start() {
    GUIBase::Start();
    LoadProducts();
    InitCharacter();
    const TovoInventory* const inventory = TovoInventory::Instance();
    // From here on this is the centred runner, which may differ from the inventory's. Setting it
    // before the scroll keeps ItemShown from treating the selected runner as a new one.
    m_currentCharacterSelected = inventory ? inventory->GetCharacterProduct(inventory->selectedCharacter()) : nullptr;
    ShowName(m_currentCharacterSelected);
    if (m_currentCharacterSelected && !m_buttonsInstances.empty() && PreviewRunner()) {
        ItemSelected(m_currentCharacterSelected->id());
    }
    ScrollToSelected();
}

void GUICharacterSelection::OnEnable() {
    if (!m_activations.ShownAgain()) return;
    // With no buttons there is nothing to scroll to, and the runner is not set up either.
    if (m_buttonsInstances.empty()) return;
    InitCharacter();
    ScrollToSelected();
}

void GUICharacterSelection::OnDestroy() {
    // This page takes down the shared rig, while the board page destroys the one it holds itself.
    StoreCustomPreviewStage::DestroyRig(gameObject().world());
    if (Tovo::DAO::CharacterDataBase* const database = m_characterDataBase.Get()) database->UnLoadAllData();
}

void GUICharacterSelection::ItemShown(const int index) {
    const std::string id = StoreCustomList::IdAt(m_buttonsInstances, index);
    // An empty id, or the runner that is already current, ends the call.
    if (id.empty() || (m_currentCharacterSelected && m_currentCharacterSelected->id() == id)) return;
    TovoCharacterProduct* const product = StoreCustomList::ProductOf<TovoCharacterProduct>(id);
    if (!product) return;
    m_currentCharacterSelected = product;
    const ZorvikCharacter* const runner = PreviewRunner();
    // The preview may hold this type already, for instance after LostFocus put the selected runner
    // back; it is then kept instead of being built again.
    if (runner && runner->characterType() == product->type()) return;
    InstantiatePlayer(product->type());
    ShowName(product);
}

void GUICharacterSelection::ItemSelected(const std::string& id) {
    const TovoCharacterProduct* const product = StoreCustomList::ProductOf<TovoCharacterProduct>(id);
    if (!product) return;
    // Only the inventory and the buttons change here; the preview was already set by InitCharacter
    // or ItemShown.
    TovoInventory::Instance()->SetSelectedCharacter(product->type());
    StoreCustomList::UpdateAll(m_buttonsInstances, id);
}

void GUICharacterSelection::Focus() {
    GUIBase::Focus();
    StoreCustomPreviewStage::AimRotator(gameObject().world(), m_uiObjectRotator.Get());
}

void GUICharacterSelection::LostFocus() {
    GUIBase::LostFocus();
    const TovoInventory* const inventory = TovoInventory::Instance();
    const ZorvikCharacter* const runner = PreviewRunner();
    // Browsing may leave a runner on the preview that was never selected. With type 1 selected and
    // type 3 centred, the preview holds 3 and leaving builds 1 again, so the next page shows the
    // runner whose parts it lists. Equal types cost no rebuild.
    if (inventory && runner && runner->characterType() != inventory->selectedCharacter()) {
        InstantiatePlayer(inventory->selectedCharacter());
    }
}

}  // namespace ZK::UI
