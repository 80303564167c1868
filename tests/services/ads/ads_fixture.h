#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/native/local_native_bridge.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_message.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "platform/prefs/file_platform_prefs.h"
#include "services/ads/kx_ads.h"
#include "services/register_types.h"
#include "../support/services_fixture.h"

namespace test {

// A headless world reading the built-in remote defaults, with the native ad layer's stand-in
// installed, an empty platform store and the ad front-end on its object "KxAds".
class AdsFixture : public ServicesFixture {
protected:
    AdsFixture() {
        RegisterServicesTypes();
        m_service.SetDefaultsAsync(platform::BuiltInRemoteDefaults::Get(), {});
        platform::FilePlatformPrefs::Default().SetPath(m_folder.path() / "platform_prefs.json");
        m_ads = m_world.CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
    }
    ~AdsFixture() override { platform::FilePlatformPrefs::Default().SetPath({}); }

    void Fetch(std::map<std::string, std::string> values) {
        m_service.SetServerValues(std::move(values));
        m_service.FetchAsync(std::chrono::seconds(0), {});
        m_service.ActivateFetched();
    }

    // A report of the native layer, delivered as the layer delivers it (next frame).
    void Report(std::string method, std::string text) {
        platform::SendNativeMessage(m_world, "KxAds", std::move(method), std::move(text));
        m_world.Step();
    }

    std::vector<platform::NativeCall> CallsOf(std::string_view method) const { return m_bridge.CallsOf(method); }

    engine::World::Scope m_scope{m_world};
    platform::LocalNativeBridge m_bridge;
    engine::ServiceRegistry::Scope<platform::NativeBridge> m_bridgeScope =
        m_world.services().Install<platform::NativeBridge>(m_bridge);
    platform::LocalNativeAdLayer& m_layer = m_bridge.adLayer();
    KxLib::KxAds* m_ads = nullptr;
};

}  // namespace test
