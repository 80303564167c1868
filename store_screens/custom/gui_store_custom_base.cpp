/*
 * Drives a clothing page: it builds a button per product, tries the centred one on the shared
 * preview runner and saves the chosen one. Derived pages supply the products and the slot. The
 * list is rebuilt lazily: CharacterChanged raises m_isReloadProducts, and the next LoadProducts
 * from Start or OnEnable consumes it. ItemShown only tries a part on with ChangePart, ItemSelected
 * saves it with SetPart, and LostFocus schedules the saved part's return. InitCharacter has to
 * come before the saved part is read, because that is read from the preview runner.
 */
#include "store_screens/custom/gui_store_custom_base.h"

#include "character/customization/character_customization.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/lists/item_list.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "run/runner/zorvik_character.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/store_custom_icons.h"
#include "store_screens/custom/store_custom_list.h"
#include "store_screens/custom/store_custom_preview_stage.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/preview/scale_item_center.h"
#include "store_screens/preview/ui_object_rotator.h"

namespace ZK::UI {

namespace {

namespace T = StoreCustomTexts;

CharacterCustomization* CustomizationOf(ZorvikCharacter* const runner) {
    return runner ? runner->customization() : nullptr;
}

// After the next fixed step: the saved part back on the preview, while the store is still the
// top screen and the preview wears something else. Runs on the container, since the page that
// lost focus may be hidden before the step comes.
engine::Routine RestoreSavedPart(const engine::Ref<GUIStoreCustomBase> page) {
    co_await engine::WaitForFixedUpdate();
    // Checked after the wait, as the page may have been destroyed meanwhile.
    if (!page) co_return;
    engine::World& world = page->gameObject().world();
    CharacterCustomization* const customization =
        CustomizationOf(StoreCustomPreviewStage::Of(world).zorvikCharacterInstance.Get());
    const ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!customization || !manager || manager->currentGUIId() != ::UI::ConstGUI::customizerStore) co_return;
    const std::string saved = page->GetCurrentPartSelected();
    // The whole worn string is searched for the saved token, so a part already on is not applied
    // again. With no saved token the search text is empty, which find reports at position 0, so
    // ChangePart is not reached then either.
    if (customization->currentPlayerCustomizationSettings().find(saved) != std::string::npos) co_return;
    customization->ChangePart(saved);
}

}  // namespace

void GUIStoreCustomBase::Subscribe(const bool add) {
    Messenger::SetListening(add, TovoEvent::InventoryEvents::SelectedCharacterChanged,
                            Callback<CharacterType>::Bind<&GUIStoreCustomBase::CharacterChanged>(this));
}

void GUIStoreCustomBase::Awake() { Subscribe(true); }

void GUIStoreCustomBase::OnDestroy() {
    // The rig belongs to the world's shared preview stage, not to this page, so one page's end
    // takes it down for the others too.
    StoreCustomPreviewStage::DestroyRig(gameObject().world());
    Subscribe(false);
}

// Only marks the list as stale: the page keeps its old buttons until Start or OnEnable loads
// again.
void GUIStoreCustomBase::CharacterChanged(CharacterType /*type*/) { m_isReloadProducts = true; }

ZorvikCharacter* GUIStoreCustomBase::PreviewRunner() const {
    return StoreCustomPreviewStage::Of(gameObject().world()).zorvikCharacterInstance.Get();
}

void GUIStoreCustomBase::InitCharacter() {
    StoreCustomPreviewStage::InitCharacter(gameObject().world(), m_goCamera.Get(), m_pivotCharacter,
                                           m_uiObjectRotator.Get());
}

std::string GUIStoreCustomBase::GetCurrentPartSelected() const {
    const CharacterCustomization* const customization = CustomizationOf(PreviewRunner());
    // The slot comes from the derived page, so one lookup serves each clothing page.
    const std::optional<std::string> token = customization ? customization->GetCustomization(part()) : std::nullopt;
    return token.value_or(std::string());
}

void GUIStoreCustomBase::Start() {
    GUIBase::Start();
    LoadProducts();
    InitCharacter();
    partIdSelected_ = GetCurrentPartSelected();
    // Marks the saved part even when a forced one follows: the forced id is tried on and scrolled
    // to, but not saved here.
    if (!m_buttonsInstances.empty() && PreviewRunner()) UpdateStateButtons(partIdSelected_);
    const ::UI::GUIBase* const container = guiParent();
    const std::string forced = container ? container->GetStringExtra(std::string(T::kForcePartSelected), "") : "";
    if (!forced.empty()) {
        StartCoroutine(ForcePartNextFrame(forced));
        partIdSelected_ = forced;
    }
    ScrollTo(partIdSelected_);
}

void GUIStoreCustomBase::OnEnable() {
    if (!m_activations.ShownAgain()) return;
    // Does nothing unless the runner changed, so a plain return to the page keeps its buttons and
    // only renews the preview, the marks and the scroll position.
    LoadProducts();
    InitCharacter();
    const std::string saved = GetCurrentPartSelected();
    if (PreviewRunner()) UpdateStateButtons(saved);
    ScrollTo(saved);
}

// The id is taken by value, so the routine's own copy outlives the local string in Start.
engine::Routine GUIStoreCustomBase::ForcePartNextFrame(const std::string forced) {
    co_await engine::WaitForNextFrame();
    if (CharacterCustomization* const customization = CustomizationOf(PreviewRunner())) customization->ChangePart(forced);
}

void GUIStoreCustomBase::ScrollTo(const std::string& id) const { StoreCustomList::ScrollToId(m_horizontal.Get(), id); }

void GUIStoreCustomBase::LoadProducts() {
    if (!m_isReloadProducts) return;
    // Cleared before the build, so further calls do nothing until the runner changes again, even
    // if the source button or the list was missing.
    m_isReloadProducts = false;
    engine::World& world = gameObject().world();
    HorizontalScrollSnap* const list = m_horizontal.Get();
    if (list) StoreCustomList::Clear(world, *list);
    m_buttonsInstances.clear();
    // A new list must forget the old position: if item 2 was the last one shown for the previous
    // runner, ItemShown(2) would otherwise return early and the new part would not be tried on.
    m_LastItemShown = -1;
    const ButtonStoreCustomSprite* const source = m_buttonBasic.Get();
    if (source && list) {
        for (const Store::TovoCharacterCustomizationPartProduct* const product : GetProducts()) {
            ButtonStoreCustomSprite* const button = StoreCustomList::AddClone(world, *source, *list);
            button->Setting(product->id(), StoreCustomIcons::Find(m_Icons.Get(), product->id()));
            m_buttonsInstances.emplace_back(button);
        }
    }
    // Runs after the buttons are replaced, and also when the new list is empty.
    if (GUI::ScaleItemCenter* const scale = m_scaleItemCenter.Get()) scale->UpdateElements();
}

void GUIStoreCustomBase::UpdateStateButtons(const std::string& idSelected) const {
    StoreCustomList::UpdateAll(m_buttonsInstances, idSelected);
}

int GUIStoreCustomBase::GetIndexbyId(const std::string& id) const {
    return StoreCustomList::IndexOfId(m_horizontal.Get(), id);
}

std::string GUIStoreCustomBase::GetIdbyIndex(const int index) const {
    return StoreCustomList::IdAt(m_buttonsInstances, index);
}

void GUIStoreCustomBase::ItemShown(const int index) {
    // Repeated reports of the same position are dropped, so a part is not applied again each time
    // the list settles where it was.
    if (index == m_LastItemShown) return;
    m_LastItemShown = index;
    const std::string id = GetIdbyIndex(index);
    CharacterCustomization* const customization = CustomizationOf(PreviewRunner());
    if (customization && !id.empty()) customization->ChangePart(id);
}

void GUIStoreCustomBase::ItemSelected(const std::string& id) {
    ZorvikCharacter* const runner = PreviewRunner();
    if (CharacterCustomization* const customization = CustomizationOf(runner)) customization->SetPart(id);
    CharacterArmature* const armature = runner ? runner->armature() : nullptr;
    // The id must not be empty, since front() on an empty string is undefined.
    if (armature && !id.empty()) {
        // The first letter of the id picks the animation: B for boots, L for legs, C for chest. A
        // part whose id starts with another letter is saved without one.
        switch (id.front()) {
            case 'B': armature->PlayBuyBootsAnimation(); break;
            case 'L': armature->PlayBuyLegsAnimation(); break;
            case 'C': armature->PlayBuyChestAnimation(); break;
            default: break;
        }
    }
    // Uses the id just chosen and does not read the saved token back, so the marks change even
    // without a preview runner.
    UpdateStateButtons(id);
}

void GUIStoreCustomBase::Focus() {
    GUIBase::Focus();
    // Reads the saved part afresh, as it may have changed while the page was out of focus.
    UpdateStateButtons(GetCurrentPartSelected());
    StoreCustomPreviewStage::AimRotator(gameObject().world(), m_uiObjectRotator.Get());
}

void GUIStoreCustomBase::LostFocus() {
    GUIBase::LostFocus();
    // The routine gets a reference to the page because it asks the page for the saved part after
    // the wait. Without a container the page runs the routine itself.
    engine::Component* const host = guiParent();
    (host ? host : static_cast<engine::Component*>(this))->StartCoroutine(RestoreSavedPart(engine::Ref<GUIStoreCustomBase>(this)));
}

}  // namespace ZK::UI
