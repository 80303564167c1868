#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "minigame/state/game_state_manager.h"
#include "screens/menu/main_menu_hooks.h"

namespace Zorvik::MiniGame {

class CameraAnimator;

// Per world, across reloads of the scene: whether a new scene starts a game by itself. Off only
// on the entry from the main menu, which starts the game once the device has turned.
struct MiniGameSession {
    bool autoInit = true;
};

// The minigame's scene flow: switches the four panels, starts a game, restarts by reloading
// the scene and leaves to the main game's main menu in portrait. First wins; a later one
// destroys its own object.
class GameManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(GameManager, "Zorvik.MiniGame.GameManager")
public:
    static constexpr int kPanelInGame = 0;
    static constexpr int kPanelGameOver = 1;
    static constexpr int kPanelMessage = 2;
    static constexpr int kPanelPause = 3;
    static constexpr int kPanelCount = 4;
    static constexpr double kAutoStartDelay = 0.01;

    static void Describe(engine::TypeBuilder<GameManager>& type);

    static GameManager* Instance();
    static bool autoInit();
    static void SetAutoInit(bool value);

    void StartGame();
    // Leaves for "Home" through the orientation popup.
    void MainMenu();
    void RestartGame() { ReloadScene(); }
    void ReloadScene();

    void ShowInGame();
    void ShowGameOver();
    void ShowPause();
    void HideAll();
    // The message window [2]: activated, then shown with the message key; offset is not used.
    void ShowMessage(const std::string& message, std::function<void()> callback, float offset = 0.0f,
                     bool enableCollider = true, const std::optional<std::string>& param = std::nullopt);
    void HideMessage();
    // The count-down of the in-game panel [0].
    void ShowCounterDown(int time);
    engine::GameObject* messagePanel() const { return panel(kPanelMessage); }
    // Null for an unset panel or an index outside [0, 4).
    engine::GameObject* panel(int index) const;
    void SetPanel(int index, engine::GameObject* panel);
    CameraAnimator* cameraAnimator() const { return m_cameraAnimator.Get(); }
    void SetCameraAnimator(CameraAnimator* animator);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState previous, GameState next, const StateCallback& callback);
    void ShowOnly(int index);
    engine::Routine StartAfterDelay();

    engine::Ref<CameraAnimator> m_cameraAnimator;
    // [0] in-game, [1] game over, [2] message window, [3] pause.
    std::vector<engine::Ref<engine::GameObject>> m_uis = std::vector<engine::Ref<engine::GameObject>>(kPanelCount);
    bool m_listening = false;
};

// The main menu's way into the minigame: installed in a world's services by the app.
class MiniGameEntryPoint : public MiniGameEntry {
public:
    void SetAutoInit(bool autoInit) override { GameManager::SetAutoInit(autoInit); }
    void StartGame() override;
};

}  // namespace Zorvik::MiniGame

template <>
struct engine::ServiceDefault<Zorvik::MiniGame::MiniGameSession> {
    using type = Zorvik::MiniGame::MiniGameSession;
};
