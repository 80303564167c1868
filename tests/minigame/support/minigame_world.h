#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "foundation/prefs/file_player_prefs.h"
#include "minigame/register_types.h"
#include "support/temp_folder.h"
#include "engine/io/paths.h"

namespace test {

// A headless world with the engine's and the minigame's types, an empty save in a temporary
// folder and 60 frames a second.
class MiniGameWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    MiniGameWorld() {
        engine::RegisterEngineTypes();
        RegisterMiniGameTypes();
        FilePlayerPrefs::ResetFilePrefs();
    }
    ~MiniGameWorld() override {
        engine::Time::SetTimeScale(1.0f);
        FilePlayerPrefs::ResetFilePrefs();
    }

    void Steps(const int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    template <class T>
    T* Make(const char* name) {
        return world.CreateGameObject(name)->AddComponent<T>();
    }

    TempFolder m_save;
    engine::Paths::Scope m_saveScope{engine::Paths::Folder::PersistentData, m_save.path()};
    engine::World world;
    engine::World::Scope scope{world};
};

}  // namespace test
