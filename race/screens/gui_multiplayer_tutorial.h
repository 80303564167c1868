#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace engine {
class Animation;
}

namespace ZK::UI {

// The race tutorial (screen 26): a 3D scene and two clips; its start plays the first, the
// player's first tap the second and the second tap replaces the screens with the lobby.
class GUIMultiplayerTutorial : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIMultiplayerTutorial, "ZK.UI.GUIMultiplayerTutorial")
public:
    static void Describe(engine::TypeBuilder<GUIMultiplayerTutorial>& type);

    void Start() override;
    void OnDestroy() override;
    void FinishTutorialOnClick();

    int numberTaps() const { return m_numberTaps; }

private:
    void ReplaceWithLobby();
    // Plays the clip in real time and calls `then` after it; at once when it is missing.
    void PlayThen(const engine::Ref<engine::Animation>& animation, std::string_view clip, ::UI::Action then);

    engine::Ref<engine::GameObject> m_prefabScene;
    engine::Ref<engine::Animation> m_interfaceAnimation;
    std::vector<engine::Ref<engine::Animation>> m_pickupsBoxsAnimation;
    engine::Ref<engine::Animation> m_pickupButtonAnimation;
    engine::Ref<engine::GameObject> m_instancePrefabScene;
    int m_numberTaps = 0;
};

}  // namespace ZK::UI
