#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace engine {
class Animation;
class RenderTexture;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace ZK::UI {

// The race tutorial (screen 26): a 3D scene drawn in its panel and two clips; its start plays the
// first, the player's first tap the second and the second tap replaces the screens with the lobby.
class GUIMultiplayerTutorial : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIMultiplayerTutorial, "ZK.UI.GUIMultiplayerTutorial")
public:
    static void Describe(engine::TypeBuilder<GUIMultiplayerTutorial>& type);
    ~GUIMultiplayerTutorial() override;

    void Start() override;
    void OnDestroy() override;
    void FinishTutorialOnClick();

    int numberTaps() const { return m_numberTaps; }
    engine::GameObject* sceneInstance() const { return m_instancePrefabScene.Get(); }

private:
    void ReplaceWithLobby();
    // Plays the clip in real time and calls `then` after it; at once when it is missing.
    void PlayThen(const engine::Ref<engine::Animation>& animation, std::string_view clip, ::UI::Action then);

    engine::Ref<engine::GameObject> m_prefabScene;
    // The panel's picture of the 3D scene: the scene's camera draws into it.
    engine::Ref<engine::ui::RawImage> m_sceneView;
    engine::Ref<engine::Animation> m_interfaceAnimation;
    std::vector<engine::Ref<engine::Animation>> m_pickupsBoxsAnimation;
    engine::Ref<engine::Animation> m_pickupButtonAnimation;
    engine::Ref<engine::GameObject> m_instancePrefabScene;
    std::unique_ptr<engine::RenderTexture> m_sceneTexture;
    int m_numberTaps = 0;
};

}  // namespace ZK::UI
