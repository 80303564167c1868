#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_type.h"
#include "net/records/network_player_info.h"

class ItemList;
class ZorvikCharacter;
namespace engine {
class GameObject;
class RenderTexture;
class Transform;
namespace ui {
class Image;
class MeshText;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace ZK::UI::Multiplayer {

// One player's place in the lobby: the character rendered from a camera rig of its own into a
// 512 x 512 texture, the nickname, the three equipped pickups and the country flag; a waiting
// look until a player fills it.
class GUIPlayerInfoPanel : public engine::Component {
    ENGINE_COMPONENT_NAMED(GUIPlayerInfoPanel, "ZK.UI.Multiplayer.GUIPlayerInfoPanel")
public:
    static void Describe(engine::TypeBuilder<GUIPlayerInfoPanel>& type);

    GUIPlayerInfoPanel();
    // Out of line: the render texture is an incomplete type here.
    ~GUIPlayerInfoPanel() override;

    void OnEnable() override;
    void OnDestroy() override;

    // The local player: the saved nickname, the selected character, the validated pickup slots
    // and the ad layer's country.
    void InitializeLocal();
    virtual void Initialize(const NetworkPlayerInfo& info);
    void Disconnected();
    void SetNickname(std::string_view nickname);
    void InstantiateCharacter(CharacterType type, std::string_view customization);
    void InstantiatePlayer(CharacterType type, std::string_view customization);

    const std::string& playerId() const { return m_id; }
    bool isInitialized() const { return m_initialized; }
    engine::GameObject* rig() const { return m_cameraInstantiate.Get(); }
    const engine::RenderTexture* renderTexture() const { return m_renderTexture.get(); }

private:
    void ShowFilled(bool filled) const;
    void ShowPickups(const NetworkPlayerInfo::Pickups& pickups) const;
    void ShowFlag(std::string_view country) const;
    void DestroyRig();
    engine::Routine PlayIdleLater(engine::Ref<ZorvikCharacter> runner);

    engine::Ref<ItemList> m_pickupsIconsUI;
    engine::Ref<ItemList> m_FlagList;
    engine::Ref<engine::ui::RawImage> m_playerImage;
    engine::Ref<engine::GameObject> m_panelPlayer;
    engine::Ref<engine::GameObject> m_waitingPanel;
    std::vector<engine::Ref<engine::ui::Image>> m_imagesIconsPickups;
    engine::Ref<engine::ui::MeshText> m_nicknameText;
    engine::Ref<engine::GameObject> m_goCameraBase;
    engine::Ref<engine::ui::Image> m_flagIcon;
    engine::Ref<engine::GameObject> m_cameraInstantiate;
    engine::Ref<engine::GameObject> m_pivotCharacter;
    std::string m_id;
    bool m_initialized = false;
    std::unique_ptr<engine::RenderTexture> m_renderTexture;
};

}  // namespace ZK::UI::Multiplayer
