/*
 * Runs the race home screen on top of the shared inventory, which holds the three equipped
 * pickups, while the slot buttons and item entries mirror it. Start builds the preview, equips
 * once at random on a first visit, then fills the panel before the slots, because a slot's look is
 * found among the panel's entries. Taps, drags and random draws equip through the inventory first
 * and repaint the slots and the quick match look afterwards. QuickMatch checks the slots and then
 * the connection, loads the race scene and, once it has loaded, opens the lobby popup, whose
 * callback removes this screen.
 */
#include "race/screens/gui_multiplayer_home.h"

#include <cmath>
#include <string>

#include "run/runner/zorvik_character.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_character_product.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/animation_state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/resources/resources.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/lists/item_list.h"
#include "net/transport/unetwork.h"
#include "platform/native/internet_reachability.h"
#include "race/screens/feedback_home_multiplayer.h"
#include "race/screens/gui_button_item_multiplayer.h"
#include "race/screens/gui_button_pickup.h"
#include "race/screens/race_screens_texts.h"
#include "screens/common/screen_calls.h"
#include "screens/sets/set_preview.h"
#include "services/notifications/notification_scheduler.h"
#include "store_screens/custom/store_custom_preview_stage.h"

namespace ZK::UI::Multiplayer {
namespace {

namespace Texts = RaceScreensTexts;
using ::UI::ConstGUI;
using ::UI::ExtraPairs;
using ::UI::GUIManager;
using Feedback = FeedbackHomeMultiplayer::Feedback;

// The inventory can be missing, so each user of this helper tests the pointer and falls back to
// doing nothing, to zero or to empty slots.
ZK::Store::TovoInventory* HomeInventory() { return ZK::Store::TovoInventory::Instance(); }

// Null both without an inventory and when the inventory has no pickup-box product;
// UpdatePickupsQuantity reads either case as zero boxes.
ZK::Store::TovoConsumableProduct* HomeBoxProduct() {
    ZK::Store::TovoInventory* const inventory = HomeInventory();
    return inventory ? inventory->GetConsumableProduct(ConsumableType::PickupBox) : nullptr;
}

// The asset itself on the graphic, not a copy: shared without ownership.
std::shared_ptr<engine::Material> SharedMaterial(engine::Material* const material) {
    // The aliasing constructor pairs an empty owner with the raw pointer, so dropping the last
    // copy deletes nothing. The material therefore has to outlive the graphic that shows it. Null
    // stays a plain null pointer, which is how callers clear a graphic's material.
    return material ? std::shared_ptr<engine::Material>(std::shared_ptr<void>(), material) : nullptr;
}

// The three slots after the inventory's check against the stock; all empty without one.
ZK::Store::TovoInventory::Slots ValidatedSlots() {
    // The equipped kinds are read from the inventory and not from the slot buttons, so the answer
    // is usable in Start before LoadPickupsButtons has painted them.
    ZK::Store::TovoInventory* const inventory = HomeInventory();
    return inventory ? inventory->equippedMultiplayerConsumables() : ZK::Store::TovoInventory::Slots{};
}

}  // namespace

// Registers the wired fields and the methods that can be called by name. Run-time state such as
// m_itemInDrag, m_currentButtonSelected and the preview instances is left out, since Start and the
// input handlers set it. SelectButton has two overloads, so the cast is needed to choose the one
// that takes a slot's object; without it the member pointer would be ambiguous.
void GUIMultiplayerHome::Describe(engine::TypeBuilder<GUIMultiplayerHome>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_pickupsIconsUI", &GUIMultiplayerHome::m_pickupsIconsUI)
        .Field("m_itemBase", &GUIMultiplayerHome::m_itemBase)
        .Field("m_dragButton", &GUIMultiplayerHome::m_dragButton)
        .Field("m_transformContent", &GUIMultiplayerHome::m_transformContent)
        .Field("m_pickupButtons", &GUIMultiplayerHome::m_pickupButtons)
        .Field("m_animationAddItems", &GUIMultiplayerHome::m_animationAddItems)
        .Field("m_goCamera", &GUIMultiplayerHome::m_goCamera)
        .Field("m_shadowMaterial", &GUIMultiplayerHome::m_shadowMaterial)
        .Field("m_pickupsFreePanel", &GUIMultiplayerHome::m_pickupsFreePanel)
        .Field("m_pickupsFreeQuantityText", &GUIMultiplayerHome::m_pickupsFreeQuantityText)
        .Field("m_userNameText", &GUIMultiplayerHome::m_userNameText)
        .Field("m_feedbackHome", &GUIMultiplayerHome::m_feedbackHome)
        .Field("m_randomPuckupButtonToDisable", &GUIMultiplayerHome::m_randomPuckupButtonToDisable)
        .Field("m_colorRandomPickupButtonToDisable", &GUIMultiplayerHome::m_colorRandomPickupButtonToDisable)
        .Field("m_quickMatchToDisable", &GUIMultiplayerHome::m_quickMatchToDisable)
        .Field("m_colorQuickMatchButtonToDisable", &GUIMultiplayerHome::m_colorQuickMatchButtonToDisable)
        .Field("m_greyScaleMaterial", &GUIMultiplayerHome::m_greyScaleMaterial)
        .Field("m_colorDisable", &GUIMultiplayerHome::m_colorDisable)
        .Method("QuickMatch", &GUIMultiplayerHome::QuickMatch)
        .Method("EquipRandomPickups", &GUIMultiplayerHome::EquipRandomPickups)
        .Method("ButtonBuyBoxOnClick", &GUIMultiplayerHome::ButtonBuyBoxOnClick)
        .Method("ChangeUserNameButtonOnClick", &GUIMultiplayerHome::ChangeUserNameButtonOnClick)
        .Method("ButtonConfigOnClick", &GUIMultiplayerHome::ButtonConfigOnClick)
        .Method("ButtonHomeOnClick", &GUIMultiplayerHome::ButtonHomeOnClick)
        .Method("ShowPanelItems", &GUIMultiplayerHome::ShowPanelItems)
        .Method("HidePanelItems", &GUIMultiplayerHome::HidePanelItems)
        .Method("SelectButton", static_cast<void (GUIMultiplayerHome::*)(engine::GameObject*)>(
                                    &GUIMultiplayerHome::SelectButton));
}

// ---- Start and end --------------------------------------------------------------------------

void GUIMultiplayerHome::Start() {
    // 1. The visit is counted.
    ScreenCalls::LogAnalytics(Texts::kHomeEvent);
    // 2. The item panel starts hidden.
    PlayItemsClip(Texts::kHideItems);
    // Playing the clip from its beginning would show the panel sliding away as the screen opens,
    // so the clip is moved on almost to its end.
    if (engine::Animation* const panel = m_animationAddItems.Get()) {
        if (engine::AnimationState* const state = panel->GetState(Texts::kHideItems)) {
            // Normalized time runs from 0 to 1, so 0.98 leaves the last 2% of the clip to play out
            // normally.
            state->SetNormalizedTime(0.98f);
            // Sampling applies the pose right now instead of at the next animation update.
            panel->Sample(*state);
        }
    }
    // 3. The preview rig, kept across scene loads, and the selected character on its pivot.
    engine::World& world = gameObject().world();
    // The order matters: the pivot is looked up in the new rig, and InstantiatePlayer returns
    // without doing anything while m_pivotCharacter is empty. As the rig outlives scene changes,
    // OnDestroy has to destroy it explicitly.
    if (const engine::GameObject* const rig = m_goCamera.Get()) {
        m_cameraInstance = world.Instantiate(*rig, {0.0f, Texts::kHomeRigHeight, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        world.DontDestroyOnLoad(*m_cameraInstance);
        m_pivotCharacter = SetPreview::PivotOf(m_cameraInstance.Get());
        InstantiatePlayer(ScreenCalls::SelectedCharacter());
    }
    // 4. Hit tests read screen points straight: the screen canvas lays out in pixels.
    // 5. Inventory events.
    m_consumableUsed.Add();
    // Both subscriptions call back into this object, so each Add here is paired with a Remove in
    // OnDestroy.
    m_stockChanged.Add();
    // 6. A first nickname.
    GiveNicknameIfEmpty();
    // Shown after the nickname step, so a name made up a moment ago is already on the label.
    ShowNickname();
    // 7. Random pickups on the first visit.
    if (FilePlayerPrefs::GetInt(Texts::kFirstEntryKey, 0) != 1) {
        // The item panel is not built yet, so this call changes only the inventory's slots;
        // LoadPickupsButtons paints the result further down.
        EquipRandomPickups();
        // The flag is written whether or not the equip went through, so the automatic draw is
        // attempted on the first visit alone.
        FilePlayerPrefs::SetInt(Texts::kFirstEntryKey, 1);
    }
    // 8.-10. The item panel, the slots and the box badge.
    LoadPickups();
    // Has to follow LoadPickups: GetItemButton searches the entries made there, and with none of
    // them each slot would be set up with null.
    LoadPickupsButtons();
    UpdatePickupsQuantity();
    // 11.-12. The button looks, then the base.
    if (!HasMinMultiplayerConsumable()) DisableRandomPickupButton();
    // Reads the inventory's slots, so it already takes a first-visit draw into account.
    CheckStateQuickMatchButton();
    GUIBase::Start();
}

// Undoes what would outlive the screen: the two inventory subscriptions, a scene-loaded handler
// still waiting for its scene, and the preview rig. The first three hold a pointer to this object
// and would otherwise call into it after its end.
void GUIMultiplayerHome::OnDestroy() {
    m_consumableUsed.Remove();
    m_stockChanged.Remove();
    // The handler is still registered only if the screen goes away between StartRace and
    // SceneLoaded; -1 means there is none.
    if (m_sceneLoadedHandler != -1) gameObject().world().RemoveSceneLoadedHandler(m_sceneLoadedHandler);
    m_sceneLoadedHandler = -1;
    if (engine::GameObject* const rig = m_cameraInstance.Get()) gameObject().world().Destroy(rig);
}

// Puts a runner of the given type on the pivot and swaps it in for the old one. The new runner is
// made before the old one is destroyed, so a failed creation leaves the current character
// standing.
void GUIMultiplayerHome::InstantiatePlayer(const CharacterType type) {
    engine::GameObject* const pivot = m_pivotCharacter.Get();
    if (!pivot) return;
    engine::World& world = gameObject().world();
    ZorvikCharacter* const previous = m_instanceCharacter.Get();
    ZorvikCharacter* const runner = ZK::UI::StoreCustomPreviewStage::InstantiatePlayer(world, *pivot, type, nullptr);
    if (!runner) return;
    ZK::UI::StoreCustomPreviewStage::SetShadowMaterial(*runner, m_shadowMaterial.Get());
    // The comparison protects the runner from being destroyed if the stage hands back the same
    // one.
    if (previous && previous != runner) world.Destroy(&previous->gameObject());
    m_instanceCharacter = engine::Ref<ZorvikCharacter>(runner);
}

// Builds a name from the selected character's product name followed by a random number, so a name
// \"Abc\" and a draw of 42 give \"Abc42\". Without a product the nickname is the number alone. A
// nickname that is already set is never replaced.
void GUIMultiplayerHome::GiveNicknameIfEmpty() const {
    if (!Configuration::nicknameUser().empty()) return;
    ZK::Store::TovoInventory* const inventory = HomeInventory();
    const auto* const product = inventory ? inventory->GetCharacterProduct(inventory->selectedCharacter()) : nullptr;
    const std::string name = product ? product->name() : std::string();
    Configuration::SetNicknameUser(name + std::to_string(engine::Random::Range(0, Texts::kNicknameNumberEnd)));
}

void GUIMultiplayerHome::ShowNickname() const {
    if (engine::ui::MeshText* const text = m_userNameText.Get()) text->text = Configuration::nicknameUser();
}

// Clones the template entry once per kind in kPickupKinds and records the clones in
// m_buttonsItemMultiplayer, which GetItemButton and ItemUnder search later. It appends without
// clearing, so a second call would add a second set of entries. Without the template, the content
// or the inventory the panel stays empty.
void GUIMultiplayerHome::LoadPickups() {
    const GUIButtonItemMultiplayer* const source = m_itemBase.Get();
    engine::ui::RectTransform* const content = m_transformContent.Get();
    ZK::Store::TovoInventory* const inventory = HomeInventory();
    if (!source || !content || !inventory) return;
    engine::World& world = gameObject().world();
    for (const MultiplayerConsumableType kind : Texts::kPickupKinds) {
        engine::GameObject* const made = world.Instantiate(source->gameObject());
        auto* const item = made->GetComponent<GUIButtonItemMultiplayer>();
        const std::string iconName(Texts::KindName(kind));
        const ItemList* const icons = m_pickupsIconsUI.Get();
        // Icons are found by the kind's name, so the objects in the icon list have to carry the
        // names KindName returns.
        const auto* const iconImage = icons ? icons->GetObject<engine::ui::Image>(iconName) : nullptr;
        item->SetButton(iconImage ? iconImage->sprite : std::string(), inventory->GetMultiplayerConsumableProduct(kind));
        made->SetName(std::string(Texts::kItemPrefix) + iconName);
        made->SetActive(true);
        made->transform().SetParent(&content->transform(), true);
        // Set after the parent, so the entry ends up at local scale 1 whatever reparenting did to
        // it.
        made->transform().SetLocalScale(glm::vec3(1.0f));
        // Each new entry goes in front of the earlier ones, so the panel shows the kinds in
        // reverse: A, B, C are displayed as C, B, A, while m_buttonsItemMultiplayer keeps A, B, C.
        made->transform().SetAsFirstSibling();
        m_buttonsItemMultiplayer.emplace_back(item);
    }
    // The entries take their places at once, so the first taps already hit them.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void GUIMultiplayerHome::LoadPickupsButtons() {
    const ZK::Store::TovoInventory::Slots slots = ValidatedSlots();
    // Stops at the shorter of the two lists. An empty slot passes null to Setting, because
    // GetItemButton returns null for None.
    for (std::size_t i = 0; i < m_pickupButtons.size() && i < slots.size(); ++i) {
        if (GUIButtonPickup* const button = m_pickupButtons[i].Get()) button->Setting(GetItemButton(slots[i]));
    }
}

void GUIMultiplayerHome::UpdatePickupsQuantity() const {
    const ZK::Store::TovoConsumableProduct* const box = HomeBoxProduct();
    // A fraction of a box does not count: a stock of 2.7 shows 2, and 0.9 counts as 0 and hides
    // the badge.
    const int boxes = box ? static_cast<int>(std::trunc(box->stock())) : 0;
    engine::GameObject* const badge = m_pickupsFreePanel.Get();
    if (!badge) return;
    if (boxes == 0) {
        badge->SetActive(false);
    } else if (engine::ui::MeshText* const text = m_pickupsFreeQuantityText.Get()) {
        text->text = std::to_string(boxes);
    }
}

// ---- Looks ----------------------------------------------------------------------------------

void GUIMultiplayerHome::SettingRandomPickupButtonDisable(engine::Material* const material,
                                                          const engine::Color& color) const {
    // A null material stands for the normal look and any other for the disabled one. This changes
    // appearance only; EquipRandomPickups does its own stock check when it is tapped.
    for (auto graphic = m_randomPuckupButtonToDisable.rbegin(); graphic != m_randomPuckupButtonToDisable.rend();
         ++graphic) {
        engine::ui::Graphic* const target = graphic->Get();
        if (!target) continue;
        target->materialInstance = SharedMaterial(material);
        if (auto* const animator = target->gameObject().GetComponent<engine::Animator>()) {
            // The button's animator runs only in the normal look, so a greyed button does not keep
            // moving.
            animator->SetEnabled(material == nullptr);
        }
    }
    // These graphics are only tinted and keep their material, unlike the list above.
    for (const auto& graphic : m_colorRandomPickupButtonToDisable) {
        if (graphic) graphic->color = color;
    }
}

// The quick match counterpart of the method above, without the animator switch. The button still
// answers taps when grey, and QuickMatch then explains what is missing.
void GUIMultiplayerHome::SettingQuickMatchButtonDisable(engine::Material* const material,
                                                        const engine::Color& color) const {
    for (const auto& graphic : m_quickMatchToDisable) {
        if (graphic) graphic->materialInstance = SharedMaterial(material);
    }
    for (const auto& graphic : m_colorQuickMatchButtonToDisable) {
        if (graphic) graphic->color = color;
    }
}

// Normal look only if no slot is None; a single empty slot, or a missing inventory, greys the
// button. Nothing calls this by itself when a slot changes, so the methods that equip a pickup
// call it at the end.
void GUIMultiplayerHome::CheckStateQuickMatchButton() const {
    bool allFilled = true;
    for (const MultiplayerConsumableType kind : ValidatedSlots()) allFilled = allFilled && kind != MultiplayerConsumableType::None;
    if (allFilled) {
        SettingQuickMatchButtonDisable(nullptr, engine::Color::white());
    } else {
        SettingQuickMatchButtonDisable(m_greyScaleMaterial.Get(), m_colorDisable);
    }
}

void GUIMultiplayerHome::DisableRandomPickupButton() const {
    SettingRandomPickupButtonDisable(m_greyScaleMaterial.Get(), m_colorDisable);
}

void GUIMultiplayerHome::ActiveRandomPickupButton() const {
    SettingRandomPickupButtonDisable(nullptr, engine::Color::white());
}

// ---- Stock queries --------------------------------------------------------------------------

GUIButtonItemMultiplayer* GUIMultiplayerHome::GetItemButton(const MultiplayerConsumableType kind) const {
    // None marks an empty slot and has no entry, so callers get null for it just as for a kind
    // that is not on the panel.
    if (kind == MultiplayerConsumableType::None) return nullptr;
    for (const auto& item : m_buttonsItemMultiplayer) {
        if (item && item->multiplayerConsumableType() == kind) return item.Get();
    }
    return nullptr;
}

std::string GUIMultiplayerHome::GetSpritePickup(const MultiplayerConsumableType kind) const {
    const GUIButtonItemMultiplayer* const item = GetItemButton(kind);
    return item ? item->sprite() : std::string();
}

// Adds the stocks up as they are, fractions included: 1.5 and 1.5 reach 3 and pass.
// PickupsTotalStock truncates each stock first and would return 2 for the same stocks, so the two
// are not interchangeable.
bool GUIMultiplayerHome::HasMinMultiplayerConsumable() {
    const ZK::Store::TovoInventory* const inventory = HomeInventory();
    if (!inventory) return false;
    float total = 0.0f;
    for (const auto* const product : inventory->GetMultiplayerConsumableProducts()) total += product->stock();
    return total >= static_cast<float>(Texts::kMinPickups);
}

int GUIMultiplayerHome::PickupsTotalStock() {
    const ZK::Store::TovoInventory* const inventory = HomeInventory();
    if (!inventory) return 0;
    int total = 0;
    for (const MultiplayerConsumableType kind : Texts::kPickupKinds) {
        if (const auto* const product = inventory->GetMultiplayerConsumableProduct(kind)) {
            // Truncated per product and not on the sum, so 0.6 and 0.6 add nothing.
            total += static_cast<int>(std::trunc(product->stock()));
        }
    }
    return total;
}

// Asks the slot buttons, whereas CheckStateQuickMatchButton asks the inventory, so equipping has
// to update both. A missing button counts as unfilled; an empty button list gives true.
bool GUIMultiplayerHome::IsAllPickupSelected() const {
    for (const auto& button : m_pickupButtons) {
        if (!button || button->multiplayerConsumableType() == MultiplayerConsumableType::None) return false;
    }
    return true;
}

// ---- Random equip ---------------------------------------------------------------------------

void GUIMultiplayerHome::EquipRandomPickups() {
    ZK::Store::TovoInventory* const inventory = HomeInventory();
    // Checked before the slots are cleared, so too small a stock leaves the current equipment
    // untouched.
    if (!inventory || !HasMinMultiplayerConsumable()) return;
    // One pool entry per unit of stock.
    std::vector<MultiplayerConsumableType> pool;
    for (const auto* const product : inventory->GetMultiplayerConsumableProducts()) {
        if (product->stock() <= 0.0f || product->type() == MultiplayerConsumableType::None) continue;
        // Rounded up, so any positive remainder counts as one unit: a stock of 0.5 adds one entry
        // and 2.2 adds three.
        pool.insert(pool.end(), static_cast<std::size_t>(std::ceil(product->stock())), product->type());
    }
    // All slots are cleared before the first draw, so an old choice cannot remain beside the new
    // ones, and a slot the pool does not reach ends up empty.
    for (int slot = 0; slot < ZK::Store::TovoInventory::kSlotCount; ++slot) {
        inventory->EquipMultiplayerConsumable(slot, MultiplayerConsumableType::None);
    }
    for (int slot = 0; slot < ZK::Store::TovoInventory::kSlotCount && !pool.empty(); ++slot) {
        // The draw is used directly as an index, so it depends on the pool's size being an
        // exclusive upper end.
        const int drawn = engine::Random::Range(0, static_cast<int>(pool.size()));
        const MultiplayerConsumableType kind = pool[static_cast<std::size_t>(drawn)];
        inventory->EquipMultiplayerConsumable(slot, kind);
        // On the first visit the entries do not exist yet, and GetItemButton would return null for
        // a kind that was in fact equipped; the buttons are left alone until LoadPickupsButtons.
        const bool panelBuilt = !m_buttonsItemMultiplayer.empty();
        if (panelBuilt && static_cast<std::size_t>(slot) < m_pickupButtons.size()) {
            if (GUIButtonPickup* const button = m_pickupButtons[static_cast<std::size_t>(slot)].Get()) {
                button->SetItem(GetItemButton(kind));
            }
        }
        // Removes only the unit that was drawn, so a kind can fill several slots but not more
        // often than it has units in the pool.
        pool.erase(pool.begin() + drawn);
    }
    CheckStateQuickMatchButton();
}

// ---- Slots and items ------------------------------------------------------------------------

void GUIMultiplayerHome::SelectButton(GUIButtonPickup* const button) {
    // Also covers the overload below, which passes on null when the slot's object has no
    // GUIButtonPickup.
    if (!button) return;
    if (FeedbackHomeMultiplayer* const feedback = m_feedbackHome.Get()) feedback->EndFeedback(Feedback::PickupSlots);
    m_currentButtonSelected = button->indexSlot();
    ShowGlowButtonSelect();
}

void GUIMultiplayerHome::SelectButton(engine::GameObject* const slot) {
    if (slot) SelectButton(slot->GetComponent<GUIButtonPickup>());
}

void GUIMultiplayerHome::ShowGlowButtonSelect() const {
    for (const auto& button : m_pickupButtons) {
        if (!button) continue;
        // Compares the button's own slot index and not its place in the list; every other button
        // loses its glow, so at most one slot index is lit.
        if (button->indexSlot() == m_currentButtonSelected) {
            button->Select();
        } else {
            button->UnSelect();
        }
    }
}

// Goes through all entries without stopping, so where two rectangles overlap at the point the
// later one in the list wins. SlotUnder works the same way for the slots.
GUIButtonItemMultiplayer* GUIMultiplayerHome::ItemUnder(const glm::vec2 point) const {
    GUIButtonItemMultiplayer* hit = nullptr;
    for (const auto& item : m_buttonsItemMultiplayer) {
        const engine::ui::RectTransform* const rect = item ? item->rectTranform() : nullptr;
        if (rect && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, point)) hit = item.Get();
    }
    return hit;
}

GUIButtonPickup* GUIMultiplayerHome::SlotUnder(const glm::vec2 point) const {
    GUIButtonPickup* hit = nullptr;
    for (const auto& slot : m_pickupButtons) {
        const engine::ui::RectTransform* const rect = slot ? slot->rectTranform() : nullptr;
        if (rect && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, point)) hit = slot.Get();
    }
    return hit;
}

// Puts the tapped item into the selected slot and moves the selection on, so three taps in a row
// can fill all the slots.
void GUIMultiplayerHome::Select(const engine::ui::PointerEventData& eventData) {
    // Rejects -1, the value before any slot has been tapped. The selection comes from a button's
    // indexSlot() but is used as a position in m_pickupButtons, so the buttons have to be listed
    // in slot order.
    if (m_currentButtonSelected < 0 || static_cast<std::size_t>(m_currentButtonSelected) >= m_pickupButtons.size()) {
        return;
    }
    GUIButtonItemMultiplayer* const item = ItemUnder(eventData.position);
    // Tapping beside the entries, or on a pickup with nothing left, changes nothing.
    if (!item || item->available() <= 0.0f) return;
    GUIButtonPickup* const slot = m_pickupButtons[static_cast<std::size_t>(m_currentButtonSelected)].Get();
    ZK::Store::TovoInventory* const inventory = HomeInventory();
    if (!slot || !inventory) return;
    // A refusal leaves the slot and the selection as they are.
    if (!inventory->EquipMultiplayerConsumable(slot->indexSlot(), item->multiplayerConsumableType())) return;
    slot->SetItem(item);
    // Wraps round after the last slot: with three slots, 0 goes to 1, 1 to 2 and 2 back to 0.
    m_currentButtonSelected = (m_currentButtonSelected + 1) % ZK::Store::TovoInventory::kSlotCount;
    ShowGlowButtonSelect();
    CheckStateQuickMatchButton();
}

// Remembers the entry under the pointer and shows its icon as the drag image. m_itemInDrag has to
// be set before OnDrag is called, which ignores the event without it.
void GUIMultiplayerHome::OnBeginDrag(const engine::ui::PointerEventData& eventData) {
    m_itemInDrag = engine::Ref<GUIButtonItemMultiplayer>(ItemUnder(eventData.position));
    const GUIButtonItemMultiplayer* const item = m_itemInDrag.Get();
    engine::ui::Image* const drag = m_dragButton.Get();
    if (!item || !drag || item->available() <= 0.0f) return;
    drag->gameObject().SetActive(true);
    drag->sprite = item->sprite();
    // Places the image at once, so it does not appear where the previous drag left it.
    OnDrag(eventData);
}

void GUIMultiplayerHome::OnDrag(const engine::ui::PointerEventData& eventData) {
    engine::ui::Image* const drag = m_dragButton.Get();
    if (!m_itemInDrag || !drag) return;
    // The screen canvas lays out in screen pixels: the image stands at the pointer.
    drag->transform().SetPosition(glm::vec3(eventData.position, 0.0f));
}

// Equips the dragged item into the slot under the pointer. The slot need not be the selected one,
// and the selection does not move, unlike with a tap.
void GUIMultiplayerHome::OnEndDrag(const engine::ui::PointerEventData& eventData) {
    GUIButtonItemMultiplayer* const item = m_itemInDrag.Get();
    GUIButtonPickup* const slot = SlotUnder(eventData.position);
    ZK::Store::TovoInventory* const inventory = HomeInventory();
    // The inventory is asked last, once item and slot are known; if it refuses, the slot keeps its
    // look.
    if (item && slot && inventory &&
        inventory->EquipMultiplayerConsumable(slot->indexSlot(), item->multiplayerConsumableType())) {
        slot->SetItem(item);
        CheckStateQuickMatchButton();
    }
    // Runs for a drop beside the slots and for a refusal too, so no drag survives its end.
    m_itemInDrag = {};
    if (engine::ui::Image* const drag = m_dragButton.Get()) drag->gameObject().SetActive(false);
}

// ---- Quick match ----------------------------------------------------------------------------

void GUIMultiplayerHome::QuickMatch() {
    ScreenCalls::PlayButtonSound();
    GUIManager* const manager = GUIManager::instance();
    if (!manager) return;
    // Slots are checked before the connection. With enough stock the popup asks for a choice of
    // pickups; below the minimum it says there are too few.
    if (!IsAllPickupSelected()) {
        const int page = HasMinMultiplayerConsumable() ? ConstGUI::Error::pickupNoSelected
                                                       : ConstGUI::Error::pickupsInsufficient;
        manager->ShowPopup(ConstGUI::error, ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
        return;
    }
    if (!platform::InternetReachability::Current().reachable()) {
        manager->ShowPopup(ConstGUI::error,
                           ExtraPairs{std::string(ScreensTexts::kIndexKey), ConstGUI::Error::ConnectionError});
        ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ConstGUI::Error::ConnectionError,
                                      ExtraPairs{std::string(Texts::kIsLoadSceneKey), false});
        return;
    }
    StartRace();
}

// Marks this device as the local host before the scene loads, so the race scene finds the flags
// already set.
void GUIMultiplayerHome::StartRace() {
    engine::World& world = gameObject().world();
    const std::string scene(Texts::kRaceScene);
    // The -1 test keeps a second tap during loading from registering the handler twice, and
    // registering before LoadScene means the load cannot finish unnoticed. The handler holds this
    // object, hence its removal in OnDestroy.
    if (m_sceneLoadedHandler == -1) {
        m_sceneLoadedHandler = world.AddSceneLoadedHandler([this](engine::Scene&, engine::LoadSceneMode) { SceneLoaded(); });
    }
    if (UNetwork* const network = UNetwork::current()) {
        network->SetIsHost(true);
        network->SetIsHostLocal(true);
    }
    world.LoadScene(scene);
}

void GUIMultiplayerHome::SceneLoaded() {
    // Removed first, so it fires for one load only and later scene changes do not open the lobby
    // again.
    gameObject().world().RemoveSceneLoadedHandler(m_sceneLoadedHandler);
    m_sceneLoadedHandler = -1;
    GUIManager* const manager = GUIManager::instance();
    // Without a manager this screen stays and the search event is not logged.
    if (!manager) return;
    manager->ShowPopup(ConstGUI::multiplayerLobby, 0.0f,
                       [] {
                           // Captures nothing and fetches the manager afresh, so it depends
                           // neither on this screen, which it removes, nor on the pointer above.
                           if (GUIManager* const live = GUIManager::instance()) live->DestroyGUI(ConstGUI::multiplayerHome);
                       },
                       nullptr);
    ScreenCalls::LogAnalytics(Texts::kSearchingGameEvent);
}

// ---- Other buttons --------------------------------------------------------------------------

void GUIMultiplayerHome::ButtonBuyBoxOnClick() {
    if (!inputActive()) return;
    ScreenCalls::PlayButtonSound();
    if (GUIManager* const manager = GUIManager::instance()) {
        // The popup receives a callback that holds this object and settles the box hint once the
        // popup closes.
        manager->ShowPopup(ConstGUI::buyPickupBox,
                           ExtraPairs{std::string(Texts::kOnCloseCallbackKey), ::UI::Action([this] { DisableBoxFeedback(); })});
    }
}

void GUIMultiplayerHome::DisableBoxFeedback() {
    if (FeedbackHomeMultiplayer* const feedback = m_feedbackHome.Get()) {
        // The box hint is prepared anew here, while the slot and nickname hints are ended with
        // EndFeedback.
        feedback->PrepareAnimationsFeedback(Feedback::PickUpBoxes);
    }
}

void GUIMultiplayerHome::ChangeUserNameButtonOnClick() {
    if (!inputActive()) return;
    ScreenCalls::PlayButtonSound();
    if (GUIManager* const manager = GUIManager::instance()) {
        manager->ShowPopup(ConstGUI::nicknameMultiplayer,
                           ExtraPairs{std::string(Texts::kChangeUserNameCallbackKey),
                                      ::UI::Action([this] { PlayerChangeUserName(); })});
    }
}

// Runs as the nickname popup's callback and reads the name back from Configuration, so the popup
// has to store the new name before calling it.
void GUIMultiplayerHome::PlayerChangeUserName() {
    if (FeedbackHomeMultiplayer* const feedback = m_feedbackHome.Get()) feedback->EndFeedback(Feedback::UserName);
    ShowNickname();
}

void GUIMultiplayerHome::ButtonConfigOnClick() {
    if (!inputActive()) return;
    if (GUIManager* const manager = GUIManager::instance()) manager->ReplaceUI(ConstGUI::config);
}

// Serves both the back key and the home button, since ButtonHomeOnClick forwards here.
void GUIMultiplayerHome::OnCancel() {
    if (!inputActive()) return;
    ScreenCalls::PlayButtonSound();
    ScreenCalls::OpenLoading(ConstGUI::mainMenu, std::string(Texts::kHomeScene), true, {ConstGUI::multiplayerHome});
}

void GUIMultiplayerHome::OpenGUI() {
    GUIBase::OpenGUI();
    if (::NotificationScheduler* const scheduler = ::NotificationScheduler::instance()) scheduler->CheckAccessByNotification();
}

void GUIMultiplayerHome::PlayItemsClip(const std::string_view clip) const {
    if (engine::Animation* const panel = m_animationAddItems.Get()) panel->Play(clip);
}

// The sound plays on each tap, but the clip starts only from the hidden state; replaying it would
// make an open panel jump. HidePanelItems mirrors this.
void GUIMultiplayerHome::ShowPanelItems() {
    ScreenCalls::PlayButtonSound();
    if (m_isShowPanelsItemsMutliplayer) return;
    PlayItemsClip(Texts::kShowItems);
    m_isShowPanelsItemsMutliplayer = true;
}

void GUIMultiplayerHome::HidePanelItems() {
    ScreenCalls::PlayButtonSound();
    if (!m_isShowPanelsItemsMutliplayer) return;
    PlayItemsClip(Texts::kHideItems);
    m_isShowPanelsItemsMutliplayer = false;
}

// ---- Inventory events -----------------------------------------------------------------------

void GUIMultiplayerHome::ConsumableUsed(ZK::Store::TovoConsumableProduct* const product) {
    // Using up any other consumable leaves the badge as it is.
    if (product && product->type() == ConsumableType::PickupBox) UpdatePickupsQuantity();
}

void GUIMultiplayerHome::ProductStockChanged(KxLib::Store::Product* const product) {
    // The event comes for all kinds of products; the cast lets only race pickups through and turns
    // a null product into no action.
    if (dynamic_cast<ZK::Store::TovoMultiplayerConsumableProduct*>(product) && HasMinMultiplayerConsumable()) {
        ActiveRandomPickupButton();
    }
}

}  // namespace ZK::UI::Multiplayer
