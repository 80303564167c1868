/*
 * Keeps one game manager for the world, loads the configuration when it starts, saves it on pause
 * and quit, and finds the scene of a game mode. Start settles which instance is kept before
 * anything is loaded.
 */
#include "run/game_manager/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) { type.Field("m_modes", &GameManager::m_modes); }

GameManager* GameManager::Instance() { return engine::SceneService<GameManager>::Current(); }

GameManager* GameManager::GenerateSingletonInstance(GameManager& instance) {
    if (engine::SceneService<GameManager>::Claim(instance)) {
        instance.gameObject().world().DontDestroyOnLoad(instance.gameObject());
    }
    return engine::SceneService<GameManager>::Current(instance.gameObject().world());
}

void GameManager::Start() {
    // A duplicate leaves here, before LoadValues, so it does not load the configuration a second
    // time.
    if (GenerateSingletonInstance(*this) != this) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    Configuration::LoadValues();
}

void GameManager::OnApplicationPause(const bool paused) {
    // Saves on entering the pause, not on resuming, and only from the kept instance, so a
    // duplicate does not write as well.
    if (paused && Instance() == this) Configuration::SaveValues();
}

void GameManager::OnApplicationQuit() {
    if (Instance() == this) Configuration::SaveValues();
}

std::string GameManager::GetGameSceneName(const GameMode mode) const {
    // The first match wins: a second record for the same mode is not reached.
    for (const GameModeSceneSerialization& record : m_modes) {
        if (record.mode == mode) return record.scene;
    }
    return {};
}

void GameManager::RestartGame() { gameObject().world().LoadScene(GetGameSceneName(Configuration::currentGameMode())); }

void GameManager::StartGame() { Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart); }
