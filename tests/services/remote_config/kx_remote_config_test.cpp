/*
 * Checks the config facade against a local config service and a recorded native bridge. Fetched
 * values are pushed through the same service that holds the defaults, then read back through
 * static getters, so each test depends on the values being activated before it reads. The older
 * query methods take another path: they call a native class by name, and the bridge logs which
 * class and method were asked. The event test covers what the facade does once the ad server
 * request ends.
 */
#include "services/remote_config/kx_remote_config.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "platform/remote_config/device_region.h"
#include "platform/native/local_native_bridge.h"
#include "services/ads/kx_ads.h"
#include "services/ads/kx_ads1_android.h"
#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"
#include "support/log_capture.h"
#include "../support/services_fixture.h"

namespace {

using platform::RemoteValue;

class KxRemoteConfigTest : public test::ServicesFixture {
protected:
    // The default registered here is what a read falls back on when a fetch does not name the key;
    // the integer table below relies on it for its first row.
    KxRemoteConfigTest() : m_facade(m_world.CreateGameObject("Config")->AddComponent<KxRemoteConfig>()) {
        m_service.SetDefaultsAsync({{"ad_repeat_die", RemoteValue(std::int32_t{2})}}, {});
    }

    // A fetch alone is not enough: the values are set on the server side, fetched with a zero
    // cache age, and then activated, in that order, before a getter is called.
    void Fetch(std::map<std::string, std::string> values) {
        m_service.SetServerValues(std::move(values));
        m_service.FetchAsync(std::chrono::seconds(0), {});
        m_service.ActivateFetched();
    }

    KxRemoteConfig* m_facade;
    platform::LocalNativeBridge m_bridge;
    // Declared after m_bridge because members are built in order and destroyed in reverse, so the
    // registration ends while the bridge it refers to still exists.
    engine::ServiceRegistry::Scope<platform::NativeBridge> m_bridgeScope =
        m_world.services().Install<platform::NativeBridge>(m_bridge);
};

TEST_F(KxRemoteConfigTest, InstanceFindsTheFacadeInTheLoadedScenes) { EXPECT_EQ(KxRemoteConfig::instance(), m_facade); }

TEST_F(KxRemoteConfigTest, GetIntPropertyTruncatesTowardZeroAndSaturates) {
    // Values arrive as text and are read as real numbers first: "2.9" gives 2 and "-2.9" gives -2,
    // not -3. 3e9 lies above the int maximum of 2147483647, so it is clamped there instead of
    // wrapping.
    Fetch({{"up", "2.9"}, {"down", "-2.9"}, {"inf", "inf"}, {"minusInf", "-inf"}, {"nan", "nan"}, {"huge", "3e9"},
           {"tiny", "-3e9"}});
    const struct {
        const char* key;
        int expected;
    } cases[] = {
        {"ad_repeat_die", 2},
        {"up", 2},
        {"down", -2},
        {"inf", std::numeric_limits<int>::max()},
        {"minusInf", std::numeric_limits<int>::min()},
        {"nan", 0},
        {"huge", std::numeric_limits<int>::max()},
        {"tiny", std::numeric_limits<int>::min()},
        {"absent", 0},
    };
    test::LogCapture capture;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(KxRemoteConfig::GetIntProperty(c.key), c.expected);
    }
    // Integer reads must stay silent, even for an absent key or a NaN, whereas a string read
    // writes one line.
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(KxRemoteConfigTest, GetStringPropertyIsTheLoggedTextRead) {
    Fetch({{"name", "value"}});
    test::LogCapture capture;
    EXPECT_EQ(KxRemoteConfig::GetStringProperty("name"), "value");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "Kelvora - RemoteConfig - GetString: Key = name - Value = value");
}

struct OrderProbe {
    void OnFetchCompleted() { engine::Log::Info("fetch completed"); }
};

TEST_F(KxRemoteConfigTest, TheAdServerCompletionInitialisesCrossPromotionThenRaisesTheEvent) {
    OrderProbe probe;
    m_facade->onFetchCompleted().Add(Callback<>::Bind<&OrderProbe::OnFetchCompleted>(&probe));
    struct Initializer final : ICrossPromotionInitializer {
        void InitCrossPromotion() override { engine::Log::Info("cross promotion"); }
    } initializer;
    const auto installed = m_world.services().Install<ICrossPromotionInitializer>(initializer);
    test::LogCapture capture;
    // The initializer and the event handler both write to the same log, so the line index shows
    // which of them ran first.
    m_facade->onAdsServerRequestCompleted();
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].text, "cross promotion");
    EXPECT_EQ(capture.lines()[1].text, "fetch completed");
}

TEST_F(KxRemoteConfigTest, LegacyQueriesCallTheAdProvidersNativeClass) {
    platform::LocalNativeBridge& bridge = m_bridge;
    bridge.SetAnswer("getRequestError", std::string("timeout"));
    EXPECT_EQ(m_facade->GetError(), "");  // no class bound yet: nothing asked
    EXPECT_TRUE(bridge.calls().empty());

    bridge.SetAnswer("isAdsServerConnectionAvalaible", true);
    // No answer was set for this method, so it reads as false. This first query also binds the
    // class, which is why GetError now reaches the bridge when the same call above did not.
    EXPECT_FALSE(m_facade->IsQueryExecuted());
    EXPECT_TRUE(m_facade->IsAvailable());
    EXPECT_EQ(m_facade->GetError(), "timeout");
    const auto calls = bridge.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].className, "com.kelvo.KxAds");
    EXPECT_EQ(calls[0].method, "isAdServerQueryExcecuted");
    EXPECT_EQ(calls[1].method, "isAdsServerConnectionAvalaible");
    EXPECT_EQ(calls[2].method, "getRequestError");
    EXPECT_FALSE(calls[2].isStatic);
}

TEST_F(KxRemoteConfigTest, LegacyQueriesBindTheClassOfTheAdFrontEndsProvider) {
    auto* ads = m_world.CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
    ads->SetPlatformDependentCode(std::make_unique<KxAds1Android>("KxAds", "com.example.OtherAds"));
    m_facade->IsQueryExecuted();
    // Replacing the provider after the first query must not redirect later ones, so the second
    // call below still names the first class.
    ads->SetPlatformDependentCode(std::make_unique<KxAds1Android>("KxAds", "com.example.Later"));
    m_facade->IsAvailable();
    ASSERT_EQ(m_bridge.calls().size(), 2u);
    EXPECT_EQ(m_bridge.calls()[0].className, "com.example.OtherAds");
    EXPECT_EQ(m_bridge.calls()[1].className, "com.example.OtherAds") << "bound on first use and kept";
}

TEST_F(KxRemoteConfigTest, LegacyStateReadsAsNeverSet) {
    EXPECT_EQ(m_facade->GetRawResponse(), "");
    EXPECT_FALSE(m_facade->IsFetching());
    EXPECT_FALSE(m_facade->GetStringSet("any", {"a", "b"}));
    EXPECT_EQ(m_facade->url(), "https://services.kelvora.example/web_services/RequestInfo.aspx");
    EXPECT_EQ(m_facade->packageName(), "com.kelvora.runner");
}

TEST_F(KxRemoteConfigTest, CountryCodeIsTheDevicesRegionName) {
    platform::DeviceRegion::SetDisplayName("Japan");
    EXPECT_EQ(KxRemoteConfig::GetCountryCode(), "Japan");
    // The display name is static and outlives the fixture, so it is reset to keep "Japan" out of
    // later tests.
    platform::DeviceRegion::SetDisplayName(std::nullopt);
}

}  // namespace
