#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "support/temp_folder.h"

namespace test {

// A headless world with a fresh remote-configuration stand-in installed in it, and an empty
// file-backed store in a temporary private folder; afterwards the player configuration is back
// to first use.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() { FilePlayerPrefs::ResetFilePrefs(); }
    ~ServicesFixture() override {
        m_service.WaitForWorkers();
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }

    platform::LocalRemoteConfigService m_service;
    TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    engine::World m_world;

private:
    engine::ServiceRegistry::Scope<platform::RemoteConfigService> m_serviceScope =
        m_world.services().Install<platform::RemoteConfigService>(m_service);
};

}  // namespace test
