/*
 * Declares the race home screen, whose wired fields point at scene objects and whose remaining
 * fields track what happens while it is open. The inventory owns the equipped pickups; the slot
 * buttons and panel entries held here only display them, so a change goes to the inventory first
 * and to the buttons after. Start subscribes, builds the entries and creates the preview, and
 * OnDestroy releases what would outlast the screen. Both tapping and dragging end in the same
 * inventory call.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/store/product.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/core/color_codec.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/multiplayer_consumable_type.h"
#include "gui/screens/gui_base.h"
#include "run/rules/subscription.h"

class ItemList;
class ZorvikCharacter;
namespace engine {
class Animation;
class Transform;
namespace ui {
class Graphic;
class Image;
class MeshText;
class PointerEventData;
class RectTransform;
}  // namespace ui
}  // namespace engine
namespace ZK::Store {
class TovoConsumableProduct;
}

namespace ZK::UI {
class FeedbackHomeMultiplayer;
class GUIButtonItemMultiplayer;
class GUIButtonPickup;
}  // namespace ZK::UI

namespace ZK::UI::Multiplayer {

// The race's home (screen 7): the selected character in 3D, the nickname, the panel of the five
// race pickups with what is left of each, the three slots that must all hold a pickup before a
// race, the pickup-box badge and the buttons for quick match, the box shop, the nickname,
// settings and back.
class GUIMultiplayerHome : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIMultiplayerHome, "ZK.UI.Multiplayer.GUIMultiplayerHome")
public:
    static void Describe(engine::TypeBuilder<GUIMultiplayerHome>& type);

    void Start() override;
    void OnDestroy() override;
    void OnCancel() override;
    void OpenGUI() override;

    // Buttons.
    void QuickMatch();
    // Replaces all the equipped pickups by a random draw weighted by stock; does nothing below the
    // minimum stock.
    void EquipRandomPickups();
    void ButtonBuyBoxOnClick();
    void ChangeUserNameButtonOnClick();
    void ButtonConfigOnClick();
    void ButtonHomeOnClick() { OnCancel(); }
    void ShowPanelItems();
    void HidePanelItems();
    // A tap on a slot, and the item panel's pointer events.
    void SelectButton(GUIButtonPickup* button);
    // The same for the slot's object (the form a slot's button calls).
    void SelectButton(engine::GameObject* slot);
    // Fills the selected slot from the entry under the pointer, and needs an earlier SelectButton
    // to have chosen that slot.
    void Select(const engine::ui::PointerEventData& eventData);
    void OnBeginDrag(const engine::ui::PointerEventData& eventData);
    void OnDrag(const engine::ui::PointerEventData& eventData);
    void OnEndDrag(const engine::ui::PointerEventData& eventData);

    // Null for None and for a kind without an entry, so the result has to be tested; before the
    // panel is built it is null for every kind.
    GUIButtonItemMultiplayer* GetItemButton(MultiplayerConsumableType kind) const;
    std::string GetSpritePickup(MultiplayerConsumableType kind) const;
    // The stocks of all race pickups add up to at least 3.
    static bool HasMinMultiplayerConsumable();
    // The sum over kinds 1..5 of each stock, truncated.
    static int PickupsTotalStock();
    // Looks at the slot buttons and not at the inventory.
    bool IsAllPickupSelected() const;

    int currentButtonSelected() const { return m_currentButtonSelected; }
    const std::vector<engine::Ref<GUIButtonItemMultiplayer>>& buttonsItemMultiplayer() const {
        return m_buttonsItemMultiplayer;
    }
    const std::vector<engine::Ref<GUIButtonPickup>>& pickupButtons() const { return m_pickupButtons; }
    GUIButtonItemMultiplayer* itemInDrag() const { return m_itemInDrag.Get(); }
    bool isShowPanelsItems() const { return m_isShowPanelsItemsMutliplayer; }
    ZorvikCharacter* instanceCharacter() const { return m_instanceCharacter.Get(); }
    engine::GameObject* previewRig() const { return m_cameraInstance.Get(); }

private:
    void InstantiatePlayer(CharacterType type);
    void GiveNicknameIfEmpty() const;
    void ShowNickname() const;
    void LoadPickups();
    void LoadPickupsButtons();
    void UpdatePickupsQuantity() const;
    void SettingRandomPickupButtonDisable(engine::Material* material, const engine::Color& color) const;
    void SettingQuickMatchButtonDisable(engine::Material* material, const engine::Color& color) const;
    void CheckStateQuickMatchButton() const;
    void DisableRandomPickupButton() const;
    void ActiveRandomPickupButton() const;
    void ShowGlowButtonSelect() const;
    void StartRace();
    void SceneLoaded();
    void PlayerChangeUserName();
    void DisableBoxFeedback();
    void PlayItemsClip(std::string_view clip) const;
    GUIButtonItemMultiplayer* ItemUnder(glm::vec2 point) const;
    GUIButtonPickup* SlotUnder(glm::vec2 point) const;
    void ConsumableUsed(ZK::Store::TovoConsumableProduct* product);
    void ProductStockChanged(KxLib::Store::Product* product);

    engine::Ref<ItemList> m_pickupsIconsUI;
    engine::Ref<GUIButtonItemMultiplayer> m_itemBase;
    engine::Ref<engine::ui::Image> m_dragButton;
    engine::Ref<engine::ui::RectTransform> m_transformContent;
    // Listed in slot order: the selection is taken from a button's indexSlot() and used as a
    // position here.
    std::vector<engine::Ref<GUIButtonPickup>> m_pickupButtons;
    engine::Ref<engine::Animation> m_animationAddItems;
    engine::Ref<engine::GameObject> m_goCamera;
    engine::Ref<engine::Material> m_shadowMaterial;
    engine::Ref<engine::GameObject> m_pickupsFreePanel;
    engine::Ref<engine::ui::MeshText> m_pickupsFreeQuantityText;
    engine::Ref<engine::ui::MeshText> m_userNameText;
    engine::Ref<FeedbackHomeMultiplayer> m_feedbackHome;
    // These graphics swap their material, and their animators stop while the button is greyed; the
    // list after it is only tinted.
    std::vector<engine::Ref<engine::ui::Graphic>> m_randomPuckupButtonToDisable;
    std::vector<engine::Ref<engine::ui::Graphic>> m_colorRandomPickupButtonToDisable;
    std::vector<engine::Ref<engine::ui::Graphic>> m_quickMatchToDisable;
    std::vector<engine::Ref<engine::ui::Graphic>> m_colorQuickMatchButtonToDisable;
    engine::Ref<engine::Material> m_greyScaleMaterial;
    // Mid grey, used for both buttons' disabled tint unless the wired data sets another; the
    // normal look goes back to white.
    engine::Color m_colorDisable = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    // Starts false to match Start, which puts the panel in its hidden pose without going through
    // HidePanelItems.
    bool m_isShowPanelsItemsMutliplayer = false;
    // Set from the start of a drag to its end and empty otherwise.
    engine::Ref<GUIButtonItemMultiplayer> m_itemInDrag;
    // One entry per pickup kind, in the order of kPickupKinds, which is the reverse of the order
    // on screen. Being empty also tells EquipRandomPickups that the panel is not built yet.
    std::vector<engine::Ref<GUIButtonItemMultiplayer>> m_buttonsItemMultiplayer;
    // Slot index of the glowing button, or -1 until a slot is first tapped; Select ignores taps
    // while it is -1.
    int m_currentButtonSelected = -1;
    // Survives scene loads, so it does not go away with the scene and OnDestroy destroys it.
    engine::Ref<engine::GameObject> m_cameraInstance;
    engine::Ref<ZorvikCharacter> m_instanceCharacter;
    engine::Ref<engine::GameObject> m_pivotCharacter;
    // Handle of the one-shot handler that waits for the race scene, or -1 when none is registered;
    // it must return to -1 after each removal, or StartRace would not register again.
    int m_sceneLoadedHandler = -1;

    // Both subscriptions are bound to this object's address, so they must be removed before it is
    // gone; Start adds them and OnDestroy removes them.
    Subscription<ZK::Store::TovoConsumableProduct*> m_consumableUsed{
        TovoEvent::InventoryEvents::ConsumableUsed,
        Callback<ZK::Store::TovoConsumableProduct*>::Bind<&GUIMultiplayerHome::ConsumableUsed>(this)};
    Subscription<KxLib::Store::Product*> m_stockChanged{
        TovoEvent::InventoryEvents::ProductStockChanged,
        Callback<KxLib::Store::Product*>::Bind<&GUIMultiplayerHome::ProductStockChanged>(this)};
};

}  // namespace ZK::UI::Multiplayer
