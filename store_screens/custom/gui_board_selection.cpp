/*
 * Runs the board page: it builds a button per board, puts the shared runner on a rig of the page's
 * own and swaps the board attached to that runner. Start loads the buttons and sets up the runner
 * before it marks the selected item, since marking needs both. After that ItemShown changes the
 * preview and ItemSelected the inventory, so the centred board and the selected one can differ.
 * OnDisable takes the board off the shared runner, and a later OnEnable sets the runner up again
 * with the inventory's board.
 */
#include "store_screens/custom/gui_board_selection.h"

#include <string>

#include "character/ik/character_ik_head_look.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_board_product.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/physics/cloth.h"
#include "engine/rendering/material.h"
#include "foundation/util/extension_methods.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "run/boards/board.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/set_preview.h"
#include "screens/sets/sets_screen_texts.h"
#include "store_screens/custom/store_custom_list.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/preview/character_camera_look_over_time.h"
#include "store_screens/preview/ui_object_rotator.h"
#include "track/registry/prefab_manager.h"

namespace ZK::UI {

namespace {

namespace T = StoreCustomTexts;
using Store::TovoBoardProduct;
using Store::TovoInventory;

// This page's rig stands beside the shared one, far from the play area.
constexpr glm::vec3 kRigPosition{-200.0f, 1100.0f, 0.0f};

CharacterArmature* ArmatureOf(const ZorvikCharacter* const runner) { return runner ? runner->armature() : nullptr; }

// The first cloth of the runner is switched off and on, so it starts afresh from its rest pose.
void ResetCloth(const ZorvikCharacter& runner) {
    // A runner without cloth is left as it is.
    if (engine::Cloth* const cloth = runner.gameObject().GetComponentInChildren<engine::Cloth>()) {
        cloth->SetEnabled(false);
        cloth->SetEnabled(true);
    }
}

}  // namespace

void GUIBoardSelection::Describe(engine::TypeBuilder<GUIBoardSelection>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_boardDataBase", &GUIBoardSelection::m_boardDataBase)
        .Field("m_buttonBasic", &GUIBoardSelection::m_buttonBasic)
        .Field("m_goCamera", &GUIBoardSelection::m_goCamera)
        .Field("m_shadowMaterial", &GUIBoardSelection::m_shadowMaterial)
        .Field("m_horizontal", &GUIBoardSelection::m_horizontal)
        .Field("m_uiObjectRotator", &GUIBoardSelection::m_uiObjectRotator)
        .Method("ItemShown", static_cast<void (GUIBoardSelection::*)(int)>(&GUIBoardSelection::ItemShown));
}

ZorvikCharacter* GUIBoardSelection::PreviewRunner() const {
    return StoreCustomPreviewStage::Of(gameObject().world()).zorvikCharacterInstance.Get();
}

void GUIBoardSelection::LoadProducts() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    const ButtonStoreCustomGO* const source = m_buttonBasic.Get();
    HorizontalScrollSnap* const list = m_horizontal.Get();
    if (!inventory || !source || !list) return;
    engine::World& world = gameObject().world();
    Tovo::DAO::BoardDataBase* const database = m_boardDataBase.Get();
    for (const TovoBoardProduct* const product : inventory->GetBoards()) {
        ButtonStoreCustomGO* const button = StoreCustomList::AddClone(world, *source, *list);
        // The icon is a 3D object, so each button gets an instance of its own; without a database
        // or a model for the type the button gets null.
        const engine::GameObject* const icon =
            database ? database->GetBoardIconByBoardType(static_cast<int>(product->type())) : nullptr;
        button->Setting(product->id(), icon ? world.Instantiate(*icon) : nullptr);
        m_buttonsInstances.emplace_back(button);
    }
}

void GUIBoardSelection::FindRig() {
    engine::World& world = gameObject().world();
    const engine::GameObject* const source = m_goCamera.Get();
    // The world is searched for the clone's name first, so a rig that already stands there is
    // taken over and a new one is built only when the search finds nothing.
    if (!m_rig && source) m_rig = world.Find(source->name() + std::string(T::kCloneSuffix));
    if (!m_rig && source) m_rig = world.Instantiate(*source, kRigPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::GameObject* const rig = m_rig.Get();
    if (!rig) {
        engine::Log::Warning(T::kNoRig);
        return;
    }
    // A pivot that is still set means this rig was resolved before, so the pivot and the camera
    // child are not looked up again.
    if (m_pivotCharacter) return;
    m_pivotCharacter = SetPreview::PivotOf(rig);
    if (engine::Transform* const lookAt = rig->transform().Find(T::kCharacterCamera)) m_characterLookAt = &lookAt->gameObject();
}

void GUIBoardSelection::InitCharacter() {
    FindRig();
    engine::GameObject* const pivot = m_pivotCharacter.Get();
    if (!pivot) return;
    const TovoInventory* const inventory = TovoInventory::Instance();
    // A runner is made only when the stage holds none. One that another page left there is kept
    // and moved to this page's pivot below.
    if (!PreviewRunner() && inventory) InstantiatePlayer(inventory->selectedCharacter());
    ZorvikCharacter* const runner = PreviewRunner();
    if (!runner) return;
    runner->transform().SetParent(&pivot->transform(), false);
    // The board is built anew at each set-up, because OnDisable destroys the one from the previous
    // showing.
    if (inventory) InstantiateBoard(inventory->selectedBoard());
    StoreCustomPreviewStage::ShadowFollowsHips(gameObject().world(), *runner);
}

void GUIBoardSelection::InstantiatePlayer(const CharacterType type) {
    engine::GameObject* const pivot = m_pivotCharacter.Get();
    if (!pivot) return;
    // The new runner gets its page-specific parts from PrepareRunner, passed in as the extras. The
    // template lookup stays empty here, whereas the character page supplies its own.
    StoreCustomPreviewStage::InstantiatePlayer(
        gameObject().world(), *pivot, type, m_uiObjectRotator.Get(),
        PreviewRunnerSetup{.templateOf = {},
                           .extras = [this](ZorvikCharacter& runner) { PrepareRunner(runner); },
                           .destroyPreviousAtOnce = true});
}

void GUIBoardSelection::PrepareRunner(ZorvikCharacter& runner) const {
    StoreCustomPreviewStage::SetShadowMaterial(runner, m_shadowMaterial.Get());
    if (CharacterArmature* const armature = runner.armature()) {
        engine::GameObject& rigObject = armature->gameObject();
        // The runner templates carry a head-look component already; a second one would be
        // overridden by it in every IK pass.
        auto* const head = ExtensionMethods::GetOrAddComponent<CharacterIKHeadLook>(rigObject);
        head->SetParameterHash(T::kHeadLookParameterHash);
        // The look target is the camera child that FindRig stored, so FindRig has to run before a
        // runner is prepared.
        head->SetLookAtRoot(m_characterLookAt.Get());
        rigObject.AddComponent<GUI::CharacterCameraLookOverTime>()->LookOverTime(
            T::kLookTimeMin, T::kLookTimeMax, T::kNotLookTimeMin, T::kNotLookTimeMax, T::kLookBlend);
    }
    ResetCloth(runner);
}

void GUIBoardSelection::InstantiateBoard(const BoardType type) {
    // Kept aside because m_lastAttachment is overwritten below. The old board is destroyed only at
    // the very end, so a type without a usable prefab returns early and leaves the present board
    // on the runner.
    const engine::Ref<Attachment::CharacterAttachment> previous = m_lastAttachment;
    engine::World& world = gameObject().world();
    const PrefabManager* const registry = engine::SceneService<PrefabManager>::Find(world);
    engine::GameObject* const source = registry ? registry->GetBoard(type) : nullptr;
    Board* const board = source ? source->GetComponent<Board>() : nullptr;
    Attachment::CharacterAttachment* const attachment = board ? board->characterAttachment() : nullptr;
    if (!attachment) {
        engine::Log::Warning(std::string(T::kNoBoard) + std::to_string(static_cast<int>(type)));
        return;
    }
    engine::GameObject* const made = world.Instantiate(attachment->gameObject());
    m_lastAttachment = made->GetComponent<Attachment::CharacterAttachment>();
    ExtensionMethods::SetLayerRecursive(*made, SetsScreenTexts::kPreviewLayer);
    // Without a runner the new board is still made and remembered, but it hangs on nothing.
    if (CharacterArmature* const armature = ArmatureOf(PreviewRunner())) m_lastAttachment->Attach(armature);
    if (Attachment::CharacterAttachment* const old = previous.Get()) world.Destroy(&old->gameObject());
}

void GUIBoardSelection::ScrollToSelected() const {
    const TovoInventory* const inventory = TovoInventory::Instance();
    const TovoBoardProduct* const selected = inventory ? inventory->GetBoardProduct(inventory->selectedBoard()) : nullptr;
    // With no selected board product the list is given an empty id.
    StoreCustomList::ScrollToId(m_horizontal.Get(), selected ? selected->id() : std::string());
}

void GUIBoardSelection::Start() {
    GUIBase::Start();
    LoadProducts();
    InitCharacter();
    const TovoInventory* const inventory = TovoInventory::Instance();
    // Set before the scroll at the end: when the list settles on the selected board, ItemShown
    // finds the same id and does not build a second copy of the board that InitCharacter has just
    // attached.
    m_currentBoardSelected = inventory ? inventory->GetBoardProduct(inventory->selectedBoard()) : nullptr;
    if (m_currentBoardSelected && !m_buttonsInstances.empty() && PreviewRunner()) ItemSelected(m_currentBoardSelected->id());
    ScrollToSelected();
}

void GUIBoardSelection::OnEnable() {
    if (!m_activations.ShownAgain()) return;
    // With no buttons there is nothing to scroll to, and the runner is not set up either.
    if (m_buttonsInstances.empty()) return;
    InitCharacter();
    ScrollToSelected();
}

void GUIBoardSelection::OnDisable() {
    // Closing the store takes the runner and its board anyway.
    if (ExtensionMethods::BeingDestroyed(gameObject())) return;
    Attachment::CharacterAttachment* const attachment = m_lastAttachment.Get();
    CharacterArmature* const armature = ArmatureOf(PreviewRunner());
    // Detaching comes before the destroy below, so the armature lets go of the board while it
    // still exists. The runner itself stays, as other pages show it too.
    if (attachment && armature) attachment->Dettach(armature);
    if (engine::Animator* const animator = armature ? armature->animator() : nullptr) {
        const int layer = animator->GetLayerIndex(T::kBoardBaseIK);
        // A negative index means the animator has no such layer. Otherwise weight 0 ends the
        // layer's influence on the pose, which would go on shaping the runner after its board is
        // gone.
        if (layer >= 0) animator->SetLayerWeight(layer, 0.0f);
    }
    if (attachment) gameObject().world().Destroy(&attachment->gameObject());
}

void GUIBoardSelection::OnDestroy() {
    // The rig is held by this page and not by the shared stage, so the page has to destroy it.
    if (engine::GameObject* const rig = m_rig.Get()) gameObject().world().Destroy(rig);
    if (Tovo::DAO::BoardDataBase* const database = m_boardDataBase.Get()) database->UnLoadAllData();
}

void GUIBoardSelection::ItemShown(const int index) {
    const std::string id = StoreCustomList::IdAt(m_buttonsInstances, index);
    // Settling on the current board again builds nothing. With board A current and selected,
    // settling on B attaches B and makes it current while the inventory still holds A; a second
    // settle on B returns here.
    if (id.empty() || (m_currentBoardSelected && m_currentBoardSelected->id() == id)) return;
    TovoBoardProduct* const product = StoreCustomList::ProductOf<TovoBoardProduct>(id);
    if (!product) return;
    m_currentBoardSelected = product;
    InstantiateBoard(product->type());
}

void GUIBoardSelection::ItemSelected(const std::string& id) {
    const TovoBoardProduct* const product = StoreCustomList::ProductOf<TovoBoardProduct>(id);
    // An id that gives no board product changes neither the inventory nor the buttons.
    if (!product) return;
    TovoInventory::Instance()->SetSelectedBoard(product->type());
    StoreCustomList::UpdateAll(m_buttonsInstances, id);
}

void GUIBoardSelection::Focus() {
    GUIBase::Focus();
    // Aimed at every focus, since the shared runner may have been replaced while another page was
    // in front.
    StoreCustomPreviewStage::AimRotator(gameObject().world(), m_uiObjectRotator.Get());
}

}  // namespace ZK::UI
