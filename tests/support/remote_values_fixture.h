#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "platform/remote_config/built_in_remote_defaults.h"
#include "platform/remote_config/local_remote_config_service.h"

namespace test {

// The remote-configuration stand-in with the built-in defaults installed while it lives, and a
// way to "fetch" other values; the previous service comes back afterwards.
class ScopedRemoteValues {
public:
    ScopedRemoteValues() : m_previous(platform::RemoteConfigService::SetCurrent(&m_remote)) {
        m_remote.SetDefaultsAsync(platform::BuiltInRemoteDefaults::Get(), {});
    }
    ~ScopedRemoteValues() { platform::RemoteConfigService::SetCurrent(m_previous); }
    ScopedRemoteValues(const ScopedRemoteValues&) = delete;
    ScopedRemoteValues& operator=(const ScopedRemoteValues&) = delete;

    void Set(std::map<std::string, std::string> values) {
        m_remote.SetServerValues(std::move(values));
        m_remote.FetchAsync(std::chrono::seconds(0), {});
        m_remote.ActivateFetched();
    }

private:
    platform::LocalRemoteConfigService m_remote;
    platform::RemoteConfigService* m_previous;
};

class RemoteValuesFixture : public ::testing::Test {
protected:
    void SetRemote(std::map<std::string, std::string> values) { m_remoteValues.Set(std::move(values)); }

    ScopedRemoteValues m_remoteValues;
};

}  // namespace test
