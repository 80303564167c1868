#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"
#include "foundation/config/game_mode.h"

// One row of the mode table: the game scene that plays a mode.
struct GameModeSceneSerialization {
    GameMode mode = GameMode::Endless;
    std::string scene;

    static void DescribeRecord(engine::RecordBuilder<GameModeSceneSerialization>& record) {
        record.Field("mode", &GameModeSceneSerialization::mode).Field("scene", &GameModeSceneSerialization::scene);
    }
};

// The persistent service of the run scenes: the first one started survives scene loads and
// keeps the player configuration loaded, writing it when the app is paused or quits; it names
// the game scene of each mode. Later instances remove their own object.
class GameManager : public engine::Component {
    ENGINE_COMPONENT(GameManager)
public:
    static void Describe(engine::TypeBuilder<GameManager>& type);

    // The kept instance of the current world, or none before one has started.
    static GameManager* Instance();
    // Keeps `instance` (surviving scene loads) when none is kept; returns the kept one.
    static GameManager* GenerateSingletonInstance(GameManager& instance);

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The scene of the first record of `mode`; empty when none matches.
    std::string GetGameSceneName(GameMode mode) const;
    // Loads the current mode's scene in place of the loaded ones.
    void RestartGame();
    void StartGame();

    void SetModes(std::vector<GameModeSceneSerialization> modes) { m_modes = std::move(modes); }

private:
    std::vector<GameModeSceneSerialization> m_modes;
};
