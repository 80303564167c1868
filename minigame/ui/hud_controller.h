#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

class Game;

// The in-game HUD: shows only the HUD of the selected control type, and pauses a normal game
// from its pause button or the back key (only the state changes; the scene shows the panel).
class HUDController : public engine::Component {
    ENGINE_COMPONENT_NAMED(HUDController, "Zorvik.MiniGame.HUDController")
public:
    static constexpr int kPauseSound = 2;

    static void Describe(engine::TypeBuilder<HUDController>& type);

    bool pauseEnabled() const { return _pauseEnabled; }
    // Stores the value and shows or hides the pause button.
    void SetPauseEnabled(bool value);
    void BtnPauseOnClick();

    std::vector<engine::Ref<engine::GameObject>>& HUDs() { return m_HUDs; }
    void SetButtonPause(engine::GameObject* button) { buttonPause = button; }

    void OnEnable() override;
    void Update() override;

private:
    Game* game();
    bool InTutorial();

    std::vector<engine::Ref<engine::GameObject>> m_HUDs;
    engine::Ref<engine::GameObject> buttonPause;
    bool _pauseEnabled = true;
    engine::Ref<Game> _game;
};

}  // namespace Zorvik::MiniGame
