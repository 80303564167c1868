#pragma once

#include <gtest/gtest.h>

#include "devtools/debug_menu/debug_manager.h"
#include "devtools/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/resources/resources.h"
#include "foundation/prefs/file_player_prefs.h"
#include "platform/prefs/file_platform_prefs.h"
#include "screens/register_types.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace test {

// A headless world with every game type, an empty save and platform store in a temporary
// folder, and the game's debug menu made from its real template.
class DebugMenuWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    DebugMenuWorld() {
        RegisterGameTypes();
        RegisterDevtoolsTypes();
        FilePlayerPrefs::ResetFilePrefs();
        platform::FilePlatformPrefs::Default().SetPath(m_folder.path() / "platform_prefs.json");
    }
    ~DebugMenuWorld() override {
        engine::Time::SetTimeScale(1.0f);
        FilePlayerPrefs::ResetFilePrefs();
        platform::FilePlatformPrefs::Default().SetPath({});
    }

    static platform::FilePlatformPrefs& Prefs() { return platform::FilePlatformPrefs::Default(); }

    // The menu from the game's template, started; null when it removed itself.
    KxDebug::DebugManager* MakeMenu() {
        engine::GameObject* const made = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Debug/DebugManager"));
        const engine::Ref<KxDebug::DebugManager> menu = made->GetComponent<KxDebug::DebugManager>();
        Steps(1);
        return menu.Get();
    }
    void Steps(const int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    TempFolder m_folder;
    engine::Paths::Scope m_saves{engine::Paths::Folder::PersistentData, m_folder.path()};
    engine::World world;
    engine::World::Scope scope{world};
    LogCapture log;
};

}  // namespace test
