/*
 * Drives the minigame scene from entry to exit. Awake claims the service slot, subscribes to state
 * changes and hides the panels; Start enters the main-menu state and, if the session flag allows,
 * starts a game shortly after. State changes come back through OnGameStateChanged, which picks the
 * panel to show. Restarting reloads the scene, while leaving goes through a popup whose callback
 * loads "Home", and a handler on the world finishes the work after this object is gone.
 */
#include "minigame/scene/game_manager.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/device_orientation.h"
#include "engine/input/screen.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/minigame_texts.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/ui/ui_ingame.h"
#include "minigame/ui/ui_message_window.h"

namespace Zorvik::MiniGame {

namespace {
using GameManagerService = engine::SceneService<GameManager>;

// World services outlast a scene, so the flag survives the reload that replaces the GameManager.
MiniGameSession& Session() { return engine::World::Current().services().Get<MiniGameSession>(); }

// Once "Home" has loaded: the main menu in portrait at normal speed. Lives in the world, not
// in the minigame scene, which is gone by then; ends itself.
void WatchForHome(engine::World& world) {
    // The handler's id is known only after AddSceneLoadedHandler returns, so the closure shares a
    // pointer to it; a copied int would still be 0 when the handler removes itself.
    const auto watch = std::make_shared<int>(0);
    *watch = world.AddSceneLoadedHandler([&world, watch](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != MiniGameTexts::kHomeScene) return;
        engine::Time::SetTimeScale(1.0f);
        if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->ReplaceUI(::UI::ConstGUI::mainMenu);
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        world.RemoveSceneLoadedHandler(*watch);
    });
}
}  // namespace

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
    type.Field("m_cameraAnimator", &GameManager::m_cameraAnimator)
        .Field("m_uis", &GameManager::m_uis)
        .Method("MainMenu", &GameManager::MainMenu)
        .Method("RestartGame", &GameManager::RestartGame);
}

GameManager* GameManager::Instance() { return GameManagerService::Current(); }

bool GameManager::autoInit() { return Session().autoInit; }

void GameManager::SetAutoInit(const bool value) { Session().autoInit = value; }

engine::GameObject* GameManager::panel(const int index) const {
    return index >= 0 && index < static_cast<int>(m_uis.size()) ? m_uis[index].Get() : nullptr;
}

void GameManager::SetPanel(const int index, engine::GameObject* panel) {
    if (index >= 0 && index < kPanelCount) {
        // The list is a registered field, so its data may make it shorter than four.
        if (m_uis.size() < kPanelCount) m_uis.resize(kPanelCount);
        m_uis[index] = panel;
    }
}

void GameManager::SetCameraAnimator(CameraAnimator* animator) { m_cameraAnimator = animator; }

void GameManager::Awake() {
    // A rejected duplicate returns before it subscribes, so m_listening stays false and OnDestroy
    // has no subscription to remove.
    if (!GameManagerService::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    if (!Language::LanguageSettings::initialized()) Language::LanguageSettings::InitLanguage();
    GameStateManager::GameStateChanged().Add(
        Callback<GameState, GameState, StateCallback>::Bind<&GameManager::OnGameStateChanged>(this));
    m_listening = true;
    HideAll();
    // Mutes the main game's music; MainMenu's callback undoes this if music is enabled.
    if (ZK::SoundManager* const main = ZK::SoundManager::Instance()) main->MuteMusic();
}

void GameManager::Start() {
    // OnGameStateChanged has no case for MainMenu, so the panels hidden in Awake stay hidden.
    if (GameStateManager* const states = GameStateManager::instance()) states->ChangeGameState(GameState::MainMenu);
    if (autoInit()) StartCoroutine(StartAfterDelay());
}

void GameManager::OnDestroy() {
    if (m_listening) {
        GameStateManager::GameStateChanged().Remove(
            Callback<GameState, GameState, StateCallback>::Bind<&GameManager::OnGameStateChanged>(this));
    }
    GameManagerService::Unregister(*this);
}

engine::Routine GameManager::StartAfterDelay() {
    co_await engine::WaitForSeconds(kAutoStartDelay);
    StartGame();
}

void GameManager::StartGame() {
    if (CameraAnimator* const camera = m_cameraAnimator.Get()) camera->InitGamera();
    // An entry from the main menu comes with this off; turning it on lets a later reload start a
    // game by itself.
    SetAutoInit(true);
    if (GameStateManager* const states = GameStateManager::instance()) states->ChangeGameState(GameState::InGame);
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayInGameMusic();
}

void GameManager::MainMenu() {
    HideAll();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) {
        engine::Log::Warning(std::string(MiniGameTexts::kNoScreenManager));
        return;
    }
    // The callback captures the world, not this, so it does not depend on the component living
    // until the popup finishes.
    engine::World* const world = &gameObject().world();
    const ::UI::Action complete = [world] {
        // The watch is set before LoadScene so that it is in place when "Home" loads.
        WatchForHome(*world);
        ZK::SoundManager* const main = ZK::SoundManager::Instance();
        if (main && main->musicEnabled()) main->DesmutarMusic();
        world->LoadScene(MiniGameTexts::kHomeScene);
    };
    manager->ShowPopup(::UI::ConstGUI::changeOrientation,
                       ::UI::ExtraPairs{std::string(MiniGameTexts::kRotationTargetKey), engine::DeviceOrientation::Portrait,
                                        std::string(MiniGameTexts::kSetTextKey), std::string(MiniGameTexts::kBackMenuOrientationText),
                                        std::string(MiniGameTexts::kRotationCompleteKey), complete});
}

// The new scene's GameManager starts the game again from its own Start, since StartGame left
// autoInit true.
void GameManager::ReloadScene() {
    gameObject().world().LoadScene(MiniGameTexts::kMiniGameScene);
    HideAll();
}

void GameManager::OnGameStateChanged(GameState /*previous*/, const GameState next, const StateCallback& /*callback*/) {
    if (next == GameState::GameOver) ShowGameOver();
    if (next == GameState::InGame) ShowInGame();
}

// Shows one panel and switches off the rest, skipping unset entries; HideAll passes -1, which
// matches no index. ShowOnly(0) also switches off an open message window [2], while ShowMessage
// leaves the panel under it active.
void GameManager::ShowOnly(const int index) {
    for (int i = 0; i < static_cast<int>(m_uis.size()); ++i) {
        if (engine::GameObject* const ui = m_uis[i].Get()) ui->SetActive(i == index);
    }
}

void GameManager::ShowInGame() { ShowOnly(kPanelInGame); }
void GameManager::ShowGameOver() { ShowOnly(kPanelGameOver); }
void GameManager::ShowPause() { ShowOnly(kPanelPause); }
void GameManager::HideAll() { ShowOnly(-1); }

void GameManager::ShowMessage(const std::string& message, std::function<void()> callback, const float offset,
                              const bool enableCollider, const std::optional<std::string>& param) {
    engine::GameObject* const window = messagePanel();
    // Without a message panel the callback is dropped, not called.
    if (!window) return;
    window->SetActive(true);
    if (UIMessageWindow* const ui = window->GetComponentInChildren<UIMessageWindow>(true)) {
        ui->Show(message, std::move(callback), offset, enableCollider, param);
    }
}

// Does not deactivate the panel here; that is left to UIMessageWindow::Close.
void GameManager::HideMessage() {
    engine::GameObject* const window = messagePanel();
    if (UIMessageWindow* const ui = window ? window->GetComponentInChildren<UIMessageWindow>(true) : nullptr) ui->Close();
}

void GameManager::ShowCounterDown(const int time) {
    engine::GameObject* const inGame = panel(kPanelInGame);
    if (UIIngame* const ui = inGame ? inGame->GetComponentInChildren<UIIngame>(true) : nullptr) ui->UpdateCountdown(time);
}

// Does nothing while there is no GameManager. The main menu's entry has autoInit off, so
// StartAfterDelay has not started a game already.
void MiniGameEntryPoint::StartGame() {
    if (GameManager* const manager = GameManager::Instance()) manager->StartGame();
}

}  // namespace Zorvik::MiniGame
