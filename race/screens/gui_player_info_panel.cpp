/*
 * Fills one lobby place with a player, local or remote, and empties it again. Both Initialize
 * methods set the texts and icons and build a rig: a camera clone outside the panel's own
 * hierarchy that draws a runner into a texture owned by the panel. The panel's image and the rig's
 * camera share that texture through raw pointers. Rig, pivot and texture are made together in
 * InstantiateCharacter and released together in DestroyRig, while m_initialized tells whether the
 * waiting look may be shown on enable.
 */
#include "race/screens/gui_player_info_panel.h"

#include <glm/gtc/quaternion.hpp>

#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "character/shadow/character_shadow.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/raw_image.h"
#include "foundation/config/configuration.h"
#include "gui/widgets/lists/item_list.h"
#include "race/screens/lobby_texts.h"
#include "race/screens/race_screens_texts.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "screens/sets/set_preview.h"
#include "services/ads/kx_ads.h"

namespace ZK::UI::Multiplayer {


// Defined here for the same reason as the destructor: a constructor may have to destroy the
// unique_ptr member if construction fails, which needs the complete RenderTexture type.
GUIPlayerInfoPanel::GUIPlayerInfoPanel() = default;
GUIPlayerInfoPanel::~GUIPlayerInfoPanel() = default;

void GUIPlayerInfoPanel::Describe(engine::TypeBuilder<GUIPlayerInfoPanel>& type) {
    type.Field("m_pickupsIconsUI", &GUIPlayerInfoPanel::m_pickupsIconsUI)
        .Field("m_FlagList", &GUIPlayerInfoPanel::m_FlagList)
        .Field("m_playerImage", &GUIPlayerInfoPanel::m_playerImage)
        .Field("m_panelPlayer", &GUIPlayerInfoPanel::m_panelPlayer)
        .Field("m_waitingPanel", &GUIPlayerInfoPanel::m_waitingPanel)
        .Field("m_imagesIconsPickups", &GUIPlayerInfoPanel::m_imagesIconsPickups)
        .Field("m_nicknameText", &GUIPlayerInfoPanel::m_nicknameText)
        .Field("m_goCameraBase", &GUIPlayerInfoPanel::m_goCameraBase)
        .Field("m_flagIcon", &GUIPlayerInfoPanel::m_flagIcon);
}

void GUIPlayerInfoPanel::OnEnable() {
    // A panel that is switched off and on again while filled keeps its player; only an unfilled
    // one falls back to the waiting look.
    if (!m_initialized) ShowFilled(false);
}

// The rig survives scene loads and is no child of the panel, so nothing else here would remove it
// when the panel goes.
void GUIPlayerInfoPanel::OnDestroy() { DestroyRig(); }

void GUIPlayerInfoPanel::InitializeLocal() {
    SetNickname(Configuration::nicknameUser());
    ShowFilled(true);
    // The empty customization makes InstantiatePlayer skip the customization step. m_id is not set
    // on this path, so playerId() stays empty for a panel that never held a remote player.
    InstantiateCharacter(ScreenCalls::SelectedCharacter(), {});
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    // Without an inventory the slots get a default-constructed set of pickups.
    ShowPickups(inventory ? inventory->equippedMultiplayerConsumables() : NetworkPlayerInfo::Pickups{});
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    ShowFlag(ads ? ads->GetCountry(LobbyTexts::kDefaultCountry) : std::string(LobbyTexts::kDefaultCountry));
    m_initialized = true;
}

// May be called again on a filled panel: the old rig is destroyed before the new one is built, and
// the texts are overwritten.
void GUIPlayerInfoPanel::Initialize(const NetworkPlayerInfo& info) {
    m_id = info.id();
    SetNickname(info.playerName());
    InstantiateCharacter(info.characterType(), info.playerCustomizationSettings());
    ShowFilled(true);
    ShowPickups(info.equippedPickups());
    ShowFlag(info.country());
    m_initialized = true;
}

void GUIPlayerInfoPanel::Disconnected() {
    m_id.clear();
    SetNickname({});
    ShowFilled(false);
    DestroyRig();
    // Clearing the flag lets the next OnEnable show the waiting look again.
    m_initialized = false;
}

void GUIPlayerInfoPanel::SetNickname(const std::string_view nickname) {
    if (engine::ui::MeshText* const text = m_nicknameText.Get()) text->text = nickname;
}

void GUIPlayerInfoPanel::InstantiateCharacter(const CharacterType type, const std::string_view customization) {
    // Comes before the template test, so a call without a template still removes the previous
    // character and leaves the panel with no rig or texture.
    DestroyRig();
    const engine::GameObject* const rigTemplate = m_goCameraBase.Get();
    if (!rigTemplate) return;
    engine::World& world = gameObject().world();
    m_renderTexture = std::make_unique<engine::RenderTexture>(LobbyTexts::kPanelTextureSize, LobbyTexts::kPanelTextureSize,
                                                              LobbyTexts::kPanelTextureDepth,
                                                              engine::RenderTextureFormat::ARGB32);
    if (engine::ui::RawImage* const image = m_playerImage.Get()) image->renderTexture = m_renderTexture.get();
    // Each panel's rig stands apart from the others, far above the play area.
    const glm::vec3 at(transform().position().y * LobbyTexts::kPanelRigSpacing, LobbyTexts::kPanelRigHeight, 0.0f);
    // The panel's y decides the rig's x: panels at y 1 and 2 get rigs at x 10 and 20, both at
    // height 1000. The separation therefore relies on panels having different y values. The
    // quaternion is the identity, w first.
    engine::GameObject* const rig = world.Instantiate(*rigTemplate, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Activated explicitly so that the clone works even when the template is kept inactive.
    rig->SetActive(true);
    // From here on a scene change no longer cleans the rig up; DestroyRig has to do it.
    world.DontDestroyOnLoad(*rig);
    m_cameraInstantiate = rig;
    if (engine::Camera* const camera = rig->GetComponentInChildren<engine::Camera>()) {
        // The camera gets a plain pointer and m_renderTexture stays the owner, so the texture must
        // not be replaced while this rig is in use.
        camera->targetTexture = m_renderTexture.get();
    }
    engine::Transform* const pivot = rig->transform().Find(LobbyTexts::kPivot);
    // Without a pivot the rig and its texture remain, but InstantiatePlayer returns early and no
    // runner appears.
    m_pivotCharacter = pivot ? &pivot->gameObject() : nullptr;
    InstantiatePlayer(type, customization);
}

void GUIPlayerInfoPanel::InstantiatePlayer(const CharacterType type, const std::string_view customization) {
    engine::GameObject* const pivot = m_pivotCharacter.Get();
    if (!pivot) return;
    engine::World& world = gameObject().world();
    // The scene's blob shadow would show under the previewed runner.
    if (CharacterShadow* const shadow = world.FindObjectOfType<CharacterShadow>()) world.DestroyImmediate(&shadow->gameObject());
    // The runner is created after the shadow search, so the search cannot pick up a shadow that
    // arrives with this runner.
    ZorvikCharacter* const runner = ZK::UI::SetPreview::InstantiateRunner(world, pivot->transform(), type);
    if (!runner) return;
    if (!customization.empty()) {
        if (auto* const custom = runner->gameObject().GetComponentInChildren<ZK::CharacterCustomization>(true)) {
            custom->ChangeByCustomizationString(customization);
        }
    }
    // The runner can be destroyed during the delay, for example by Disconnected, so the coroutine
    // gets a Ref that it resolves after waiting instead of a raw pointer.
    StartCoroutine(PlayIdleLater(engine::Ref<ZorvikCharacter>(runner)));
}

// The Ref is taken by value so that the coroutine frame holds its own copy; a reference to the
// caller's temporary would dangle after the first suspension.
engine::Routine GUIPlayerInfoPanel::PlayIdleLater(const engine::Ref<ZorvikCharacter> runner) {
    co_await engine::WaitForSeconds(LobbyTexts::kIdleDelay);
    const ZorvikCharacter* const live = runner.Get();
    if (ZK::CharacterArmature* const armature = live ? live->armature() : nullptr) armature->PlayMultiplayerIdle();
}

void GUIPlayerInfoPanel::ShowFilled(const bool filled) const {
    if (engine::GameObject* const panel = m_panelPlayer.Get()) panel->SetActive(filled);
    if (engine::GameObject* const waiting = m_waitingPanel.Get()) waiting->SetActive(!filled);
}

void GUIPlayerInfoPanel::ShowPickups(const NetworkPlayerInfo::Pickups& pickups) const {
    const ItemList* const icons = m_pickupsIconsUI.Get();
    // Bounded by both sizes, so fewer images than pickups, or the reverse, leaves the surplus
    // untouched.
    for (std::size_t slot = 0; slot < m_imagesIconsPickups.size() && slot < pickups.size(); ++slot) {
        engine::ui::Image* const image = m_imagesIconsPickups[slot].Get();
        if (!image || !icons) continue;
        const std::string_view name = RaceScreensTexts::KindName(pickups[slot]);
        // A pickup kind without a name uses the "None" icon. If the list has no such icon, the
        // image keeps the sprite it had.
        const auto* const icon = icons->GetObject<engine::ui::Image>(name.empty() ? LobbyTexts::kEmptySlot : name);
        if (icon) image->sprite = icon->sprite;
    }
}

void GUIPlayerInfoPanel::ShowFlag(const std::string_view country) const {
    engine::ui::Image* const flag = m_flagIcon.Get();
    const ItemList* const flags = m_FlagList.Get();
    // A missing flag list is handled like an unknown country: the sprite is null and the flag
    // image is switched off.
    const auto* const sprite = flags ? flags->GetObject<engine::ui::Image>(country) : nullptr;
    if (!flag) return;
    // A country without a flag shows none rather than a blank image.
    flag->SetEnabled(sprite != nullptr);
    if (sprite) flag->sprite = sprite->sprite;
}

// Also runs when nothing was built, since each InstantiateCharacter starts with it. Resetting the
// refs and the texture makes a second call do nothing. The pivot belongs to the rig and needs no
// destroy of its own.
void GUIPlayerInfoPanel::DestroyRig() {
    if (engine::GameObject* const rig = m_cameraInstantiate.Get()) gameObject().world().Destroy(rig);
    m_cameraInstantiate = {};
    m_pivotCharacter = {};
    m_renderTexture.reset();
}

}  // namespace ZK::UI::Multiplayer
