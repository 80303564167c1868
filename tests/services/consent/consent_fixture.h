#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/consent/local_consent_service.h"
#include "platform/native/internet_reachability.h"
#include "platform/native/local_native_bridge.h"
#include "platform/prefs/file_platform_prefs.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "services/register_types.h"
#include "../support/services_fixture.h"

namespace test {

// A headless world with the built-in remote defaults, an empty platform store in a temporary
// folder, and the consent service's and native layer's stand-ins installed.
class ConsentFixture : public ServicesFixture {
protected:
    ConsentFixture() {
        RegisterServicesTypes();
        m_service.SetDefaultsAsync(platform::BuiltInRemoteDefaults::Get(), {});
        platform::FilePlatformPrefs::Default().SetPath(PrefsFile());
    }
    ~ConsentFixture() override { platform::FilePlatformPrefs::Default().SetPath({}); }

    // Scripts of the consent service: an answer, a failure, silence.
    static platform::LocalConsentService::Script Answer(platform::ConsentShouldShow shouldShow, platform::PrivacyZone zone) {
        return {shouldShow, zone, std::nullopt, true};
    }
    static platform::LocalConsentService::Script Failure(std::string error) {
        return {platform::ConsentShouldShow::False, platform::PrivacyZone::None, std::move(error), true};
    }
    static platform::LocalConsentService::Script Silence() {
        return {platform::ConsentShouldShow::False, platform::PrivacyZone::None, std::nullopt, false};
    }

    std::filesystem::path PrefsFile() const { return m_folder.path() / "platform_prefs.json"; }
    // What a fresh start would read from the saved store.
    int SavedInt(const char* key) const { return platform::FilePlatformPrefs(PrefsFile()).GetInt(key, 0); }
    void SetSaved(const char* key, int value) {
        platform::FilePlatformPrefs::Default().SetInt(key, value);
        platform::FilePlatformPrefs::Default().Save();
    }
    void SetOnline(bool online) { m_world.services().Get<platform::InternetReachability>().SetReachable(online); }
    // Steps until the predicate holds or `frames` have run; true when it held.
    template <class Predicate>
    bool StepUntil(Predicate holds, int frames) {
        for (int i = 0; i < frames && !holds(); ++i) m_world.Step();
        return holds();
    }

    engine::World::Scope m_scope{m_world};
    platform::LocalConsentService m_consent;
    engine::ServiceRegistry::Scope<platform::ConsentService> m_consentScope =
        m_world.services().Install<platform::ConsentService>(m_consent);
    platform::LocalNativeBridge m_bridge;
    engine::ServiceRegistry::Scope<platform::NativeBridge> m_bridgeScope =
        m_world.services().Install<platform::NativeBridge>(m_bridge);
};

}  // namespace test
