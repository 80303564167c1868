#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/service_registry.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "platform/remote_config/remote_value.h"
#include "support/temp_folder.h"

namespace test {

// What a run in `world` reads beside it, for the lifetime of the object: an empty file-backed
// store in a temporary private folder with the player configuration loaded at first use, and an
// offline remote configuration holding the game's "speed_factor" default of 1.
class RunServices {
public:
    explicit RunServices(engine::World& world)
        : m_remoteScope(world.services().Install<platform::RemoteConfigService>(m_remote)) {
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
        Configuration::LoadValues();
        m_remote.SetDefaultsAsync({{"speed_factor", platform::RemoteValue(std::int32_t{1})}}, {});
    }
    ~RunServices() {
        m_remote.WaitForWorkers();
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // The fetched remote values from now on.
    void SetRemoteValues(std::map<std::string, std::string> values) {
        m_remote.SetServerValues(std::move(values));
        m_remote.FetchAsync(std::chrono::seconds(0), {});
        m_remote.ActivateFetched();
    }

private:
    platform::LocalRemoteConfigService m_remote;
    TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    engine::ServiceRegistry::Scope<platform::RemoteConfigService> m_remoteScope;
};

}  // namespace test
