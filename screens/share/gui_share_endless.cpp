/*
 * Builds the picture scene for sharing a run and lets the player add or remove a board. Start
 * picks a background rig by the environment at the run's distance, places a copy of the runner on
 * the rig's pivot and has the rig's CameraShare draw into the texture that m_imgRender shows.
 * ShowBoardONOFF rebuilds the runner through CreateCharacter on every press, with or without the
 * board. Start must have found the rig, pivot and camera before the rest has anything to work on;
 * GoBack removes the rig, and OnDestroy the runner and board.
 */
#include "screens/share/gui_share_endless.h"

#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "foundation/util/extension_methods.h"
#include "run/boards/board.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "screens/sets/set_preview.h"
#include "screens/share/share_page_calls.h"
#include "screens/share/share_texts.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"

namespace ZK::UI {

namespace T = ShareTexts;

namespace {

// The rules' template registry, else the scene's.
const PrefabManager* Registry(engine::World& world) {
    const GameRules* const rules = GameRules::current();
    const PrefabManager* const own = rules ? rules->prefabList() : nullptr;
    return own ? own : engine::SceneService<PrefabManager>::Find(world);
}

}  // namespace

void GUIShareEndless::Describe(engine::TypeBuilder<GUIShareEndless>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_pivot", &GUIShareEndless::m_pivot)
        .Field("m_buttons", &GUIShareEndless::m_buttons)
        .Field("m_envPrefabs", &GUIShareEndless::m_envPrefabs)
        .Field("m_boardAnimation", &GUIShareEndless::m_boardAnimation)
        .Field("m_imgRender", &GUIShareEndless::m_imgRender)
        .Method("ShowBoardONOFF", &GUIShareEndless::ShowBoardONOFF)
        .Method("ShareScreenShot", &GUIShareEndless::ShareScreenShot)
        .Method("GoBack", &GUIShareEndless::GoBack)
        .Method("OnCancel", &GUIShareEndless::OnCancel);
}

// Looked up anew on each call, because CreateCharacter destroys the copy and makes another; a
// pointer kept across such a rebuild is no longer valid.
ZorvikCharacter* GUIShareEndless::character() const {
    const engine::GameObject* const made = m_tovoCharInstance.Get();
    return made ? made->GetComponent<ZorvikCharacter>() : nullptr;
}

void GUIShareEndless::Start() {
    ::UI::GUIBase::Start();
    // Paired with ExitIngame in OnDestroy; it comes before the early returns below so that the
    // pair holds even when no rig is found.
    ScreenCalls::EnterIngame();
    const GameRules* const rules = GameRules::current();
    const PathController* const path = PathController::Instance();
    // Without rules, path or street, m_targetEnv keeps its initial value and the background is
    // chosen by that.
    const StreetController* const street = path && rules ? path->GetStreetAt(rules->distanceValue()) : nullptr;
    if (street) m_targetEnv = street->enviromentType();
    const PrefabsListShare* const backgrounds = m_envPrefabs.Get();
    m_objCamera = backgrounds ? backgrounds->GetUI(m_targetEnv) : nullptr;
    engine::World& world = gameObject().world();
    if (!m_renderObj && m_objCamera) {
        m_renderObj = world.Instantiate(*m_objCamera, glm::vec3{0.0f, T::kRigHeight, 0.0f}, engine::Quat::identity);
    }
    engine::GameObject* const rig = m_renderObj.Get();
    if (!rig) return;
    m_cameraComponent = rig->GetComponentInChildren<CameraShare>();
    // A pivot already set in m_pivot wins over the rig's own child. This has to come before
    // CreateCharacter, which makes no runner without a pivot.
    if (!m_pivot) {
        if (engine::Transform* const pivot = rig->transform().Find(T::kPivot)) m_pivot = &pivot->gameObject();
    }
    CreateCharacter();
    CameraShare* const camera = m_cameraComponent.Get();
    if (!camera) return;
    const engine::Ref<engine::ui::RawImage> shown = m_imgRender;
    camera->CameraRenderTexture([shown](engine::RenderTexture* const texture) {
        if (engine::ui::RawImage* const image = shown.Get()) image->renderTexture = texture;
    });
}

void GUIShareEndless::CreateCharacter() {
    engine::World& world = gameObject().world();
    if (engine::GameObject* const previous = m_tovoCharInstance.Get()) world.DestroyImmediate(previous);
    const GameRules* const rules = GameRules::current();
    // The template is chosen once and reused by later calls. A set being tried decides the
    // character first, then the run's own runner, then the player's selected character; for
    // example, with trySet at None and a runner present, the runner's type is used. If no template
    // is found, the choice is made again next time.
    if (!m_tovoCharacter) {
        CharacterType type = ScreenCalls::SelectedCharacter();
        if (rules && rules->trySet() != CharacterCustomizationSet::None) {
            type = rules->tryCharacter();
            m_isSetSelected = true;
        } else if (const ZorvikCharacter* const runner = rules ? rules->character() : nullptr) {
            type = runner->characterType();
        }
        const PrefabManager* const registry = Registry(world);
        const ZorvikCharacter* const source = registry ? registry->GetCharacter(type) : nullptr;
        if (source) m_tovoCharacter = &source->gameObject();
    }
    const engine::GameObject* const source = m_tovoCharacter.Get();
    engine::GameObject* const pivot = m_pivot.Get();
    if (!source || !pivot) return;
    ZorvikCharacter* const made = SetPreview::InstantiateRunner(world, pivot->transform(), *source->GetComponent<ZorvikCharacter>());
    if (!made) return;
    m_tovoCharInstance = &made->gameObject();
    CharacterCustomization* const look = made->customization();
    if (!look) return;
    look->BuildCharacter();
    // sets is null unless rules exist, so rules->trySet() below never meets null rules. The set is
    // put on after BuildCharacter, over the look that it builds.
    const SetManager* const sets = m_isSetSelected && rules ? engine::SceneService<SetManager>::Find(world) : nullptr;
    if (sets) look->ChangeByCustomizationString(sets->GetCharacterCustomizationString(rules->trySet()));
}

void GUIShareEndless::ShowBoardONOFF() {
    ScreenCalls::PlayButtonSound();
    engine::World& world = gameObject().world();
    engine::Animator* const animator = m_boardAnimation.Get();
    // A living board instance means the board is on, so this press takes it off. The runner is
    // rebuilt without it, and the cleared reference makes the next press take the other path.
    if (Attachment::CharacterAttachment* const board = m_boardInstance.Get()) {
        world.DestroyImmediate(&board->gameObject());
        m_boardInstance = nullptr;
        if (animator) animator->SetBool(T::kBoardActive, false);
        CreateCharacter();
        return;
    }
    CreateCharacter();
    ZorvikCharacter* const runner = character();
    const PrefabManager* const registry = Registry(world);
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    // The board comes from the inventory's current selection, not from the run's runner.
    engine::GameObject* const boardTemplate = registry && inventory ? registry->GetBoard(inventory->selectedBoard()) : nullptr;
    Board* const boardSource = boardTemplate ? boardTemplate->GetComponent<Board>() : nullptr;
    Attachment::CharacterAttachment* const attachment = boardSource ? boardSource->characterAttachment() : nullptr;
    // A missing runner or attachment ends the press with no board and the animator flag as it was.
    if (!runner || !attachment) return;
    engine::GameObject* const made = world.Instantiate(attachment->gameObject());
    ExtensionMethods::SetLayerRecursive(*made, T::kUi3dLayer);
    m_boardInstance = made->GetComponent<Attachment::CharacterAttachment>();
    if (Attachment::CharacterAttachment* const board = m_boardInstance.Get()) board->Attach(runner->armature());
    if (animator) animator->SetBool(T::kBoardActive, true);
}

void GUIShareEndless::ShareScreenShot() { SharePageCalls::ShareScreenShot(*this, m_cameraComponent.Get(), m_buttons.Get()); }

void GUIShareEndless::Focus() {
    ::UI::GUIBase::Focus();
    if (engine::GameObject* const buttons = m_buttons.Get()) buttons->SetActive(true);
}

void GUIShareEndless::GoBack() {
    // The callback holds a copy of the Ref and not this page, so it still works if the page is
    // gone when it runs, and does nothing if the rig already is.
    const engine::Ref<engine::GameObject> rig = m_renderObj;
    SharePageCalls::GoBack([rig] {
        if (engine::GameObject* const made = rig.Get()) made->world().Destroy(made);
    });
}

void GUIShareEndless::OnCancel() {
    ::UI::GUIBase::OnCancel();
    GoBack();
}

void GUIShareEndless::OnDestroy() {
    ::UI::GUIBase::OnDestroy();
    engine::World& world = gameObject().world();
    if (Attachment::CharacterAttachment* const board = m_boardInstance.Get()) world.Destroy(&board->gameObject());
    if (engine::GameObject* const made = m_tovoCharInstance.Get()) world.Destroy(made);
    ScreenCalls::ExitIngame();
}

}  // namespace ZK::UI
