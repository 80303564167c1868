#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "minigame/state/game_state.h"
#include "services/util/callback_event.h"

namespace Zorvik::MiniGame {

class Game;

// The on-screen d-pad with the W, A, S, D keys: each direction goes straight to the rules'
// TrySwipe while its switch is on. The switches are shared by every d-pad of the world.
class DPADController : public engine::Component {
    ENGINE_COMPONENT_NAMED(DPADController, "Zorvik.MiniGame.DPADController")
public:
    static void Describe(engine::TypeBuilder<DPADController>& type);

    static bool rightEnabled();
    static bool leftEnabled();
    static bool upEnabled();
    static bool downEnabled();
    static void SetRightEnabled(bool value);
    static void SetLeftEnabled(bool value);
    static void SetUpEnabled(bool value);
    static void SetDownEnabled(bool value);
    // Sets all four switches.
    static void SetInputEnabled(bool value);
    // Sets the four switches at once.
    static void SetEnabled(bool left, bool right, bool up, bool down);
    // The rules listen to it; the d-pad itself never raises it.
    static CallbackEvent<Direction>& ButtonDown();

    // "Left", "Right", "Up" or "Down"; any other text does nothing.
    void ActionMove(const std::string& direction);
    void ActionMove(Direction direction);
    void ResetButtonGraphic();
    void HideButtonGraphics();

    void Update() override;

private:
    Game* game();

    engine::Ref<engine::GameObject> m_inactiveGo;
    engine::Ref<engine::GameObject> m_rightGo;
    engine::Ref<engine::GameObject> m_leftGo;
    engine::Ref<engine::GameObject> m_upGo;
    engine::Ref<engine::GameObject> m_downGo;
    engine::Ref<Game> m_game;
};

}  // namespace Zorvik::MiniGame
