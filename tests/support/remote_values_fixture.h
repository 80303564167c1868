#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/core/service_registry.h"
#include "engine/core/world.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "platform/remote_config/local_remote_config_service.h"

namespace test {

// The remote-configuration stand-in with the built-in defaults, installed in a world's service
// registry while it lives, and a way to "fetch" other values.
class ScopedRemoteValues {
public:
    explicit ScopedRemoteValues(engine::World& world) {
        m_remote.SetDefaultsAsync(platform::BuiltInRemoteDefaults::Get(), {});
        InstallIn(world);
    }
    ScopedRemoteValues(const ScopedRemoteValues&) = delete;
    ScopedRemoteValues& operator=(const ScopedRemoteValues&) = delete;

    void Set(std::map<std::string, std::string> values) {
        m_remote.SetServerValues(std::move(values));
        m_remote.FetchAsync(std::chrono::seconds(0), {});
        m_remote.ActivateFetched();
    }

    // Ends the install before its world ends; InstallIn then puts the same values in another.
    void Uninstall() { m_scope.reset(); }
    void InstallIn(engine::World& world) {
        m_scope.reset();
        m_scope.emplace(world.services().Install<platform::RemoteConfigService>(m_remote));
    }

private:
    platform::LocalRemoteConfigService m_remote;
    std::optional<engine::ServiceRegistry::Scope<platform::RemoteConfigService>> m_scope;
};

// A headless world reading the built-in remote defaults, or the values the test sets.
class RemoteValuesFixture : public ::testing::Test {
protected:
    void SetRemote(std::map<std::string, std::string> values) { m_remoteValues.Set(std::move(values)); }

    engine::World m_world;
    ScopedRemoteValues m_remoteValues{m_world};
};

}  // namespace test
