/*
 * Checks that each KxAnalytics operation becomes one static call on the native bridge and, with
 * debug on, one log line. The fixture installs a LocalNativeBridge that records the calls, and a
 * table pairs every operation with its method name, typed arguments and exact text. The other
 * tests cover the debug switch and the lookup of the component in the scene.
 */
#include "services/analytics/kx_analytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/local_native_bridge.h"
#include "analytics_fixture.h"

namespace {

using platform::NativeArgument;
using Args = std::vector<NativeArgument>;

class KxAnalyticsTest : public test::AnalyticsFixture {
protected:
    // The scope is held in an optional so that it can be filled here. It is declared after
    // m_bridge and therefore destroyed before it.
    KxAnalyticsTest() { m_bridgeScope.emplace(m_world.services().Install<platform::NativeBridge>(m_bridge)); }

    KxAnalytics* Bridge(const bool debug) {
        KxAnalytics* bridge = m_world.CreateGameObject("KxAnalytics")->AddComponent<KxAnalytics>();
        bridge->SetDebug(debug);
        return bridge;
    }

    platform::LocalNativeBridge m_bridge;
    std::optional<engine::ServiceRegistry::Scope<platform::NativeBridge>> m_bridgeScope;
};

TEST_F(KxAnalyticsTest, EachOperationIsOneStaticCallAndOneExactLogLine) {
    const KxAnalytics& bridge = *Bridge(true);
    // One operation with everything it must cause. The arguments are compared together with their
    // types, so a 32-bit and a 64-bit integer of the same value are told apart.
    struct Case {
        std::function<void()> call;
        const char* method;
        Args arguments;
        const char* line;
    };
    // The log texts are compared in full, including double spaces and the blank that ends the
    // SaveBackButtonPress line, so changing the wording of a message means changing its row. The
    // SaveEvent value 2 to the power of 33, 8589934592, shows that it stays 64 bits wide in both
    // call and log. SaveCustomDimension has two rows because its two forms share a method name and
    // differ only in their arguments.
    const Case cases[] = {
        {[&] { bridge.SaveScreen("Menu"); }, "SaveScreen", {std::string("Menu")}, "SaveScreen Menu"},
        {[&] { bridge.SaveEvent("c", "a", "l", std::int64_t{1} << 33); }, "SaveEvent",
         {std::string("c"), std::string("a"), std::string("l"), std::int64_t{1} << 33},
         "SaveEvent  c, a, l, 8589934592"},
        {[&] { bridge.SaveCustomDimension(2, "v"); }, "SaveCustomDimension", {std::int32_t{2}, std::string("v")},
         "SaveCustomDimension -  2, v"},
        {[&] { bridge.SaveCustomDimension("Menu", 3, "v"); }, "SaveCustomDimension",
         {std::string("Menu"), std::int32_t{3}, std::string("v")},
         "SaveCustomDimension - Menu dimension: 3 dimensionvalue: v"},
        {[&] { bridge.SaveLevelStart("001"); }, "SaveLevelStart", {std::string("001")}, "SaveLevelStart: 001"},
        {[&] { bridge.SaveLevelDie("001"); }, "SaveLevelDie", {std::string("001")}, "SaveLevelDie: 001"},
        {[&] { bridge.SaveLevelComplete("001"); }, "SaveLevelComplete", {std::string("001")},
         "SaveLevelComplete: 001"},
        {[&] { bridge.SaveLevelRevive("Endless", "Coins"); }, "SaveLevelRevive",
         {std::string("Endless"), std::string("Coins")}, "SaveLevelRevive: Endless reviveType: Coins"},
        {[&] { bridge.SaveButtonPress("Play"); }, "SaveButtonPress", {std::string("Play")}, "SaveButtonPress: Play"},
        {[&] { bridge.SaveBackButtonPress(); }, "SaveBackButtonPress", {}, "SaveBackButtonPress: "},
        {[&] { bridge.SaveEnterScreen("Menu"); }, "SaveEnterScreen", {std::string("Menu")}, "SaveEnterScreen: Menu"},
        {[&] { bridge.SaveItemBuy("board", 1, "500"); }, "SaveItemBuy",
         {std::string("board"), std::int32_t{1}, std::string("500")}, "SaveItemBuy: board amount: 1 price: 500"},
        {[&] { bridge.SaveInAppItemBuy("pack", 2, "0.99"); }, "SaveInAppItemBuy",
         {std::string("pack"), std::int32_t{2}, std::string("0.99")}, "SaveInAppItemBuy: pack amount: 2 price: 0.99"},
        {[&] { bridge.SaveInAppItemTryBuy("pack", 1, "0.99"); }, "SaveInAppItemTryBuy",
         {std::string("pack"), std::int32_t{1}, std::string("0.99")},
         "SaveInAppItemTryBuy: pack Amount: 1 Price: 0.99"},
        {[&] { bridge.SaveItemWin("mine", 3); }, "SaveItemWin", {std::string("mine"), std::int32_t{3}},
         "SaveItemWin: mine amount: 3"},
        {[&] { bridge.SaveItemSpend("mine", 1); }, "SaveItemSpend", {std::string("mine"), std::int32_t{1}},
         "SaveItemSpend: mine amount: 1"},
        {[&] { bridge.SaveItemEquip("board"); }, "SaveItemEquip", {std::string("board")}, "SaveItemEquip: board"},
        {[&] { bridge.SaveStartSession("u1"); }, "SaveStartSession", {std::string("u1")}, "SaveStartSession: u1"},
        {[&] { bridge.SetExperimentId("e"); }, "SetExperimentId", {std::string("e")}, "SetExperimentId: e"},
        {[&] { bridge.SaveGPSSpender(4); }, "SaveGPSSpender", {std::int64_t{4}}, "SaveGPSSpender: 4"},
    };
    for (const Case& c : cases) {
        // Clearing both recorders in each round keeps the counts at one and makes element 0 belong
        // to this case. Creating the component and setting debug are left out of the count as
        // well.
        m_bridge.ClearCalls();
        m_log.Clear();
        c.call();
        // Must stop the test on a wrong count, as the next line reads element 0.
        ASSERT_EQ(m_bridge.calls().size(), 1u) << c.method;
        const platform::NativeCall& call = m_bridge.calls()[0];
        // Every operation goes to the same Java class as a static method, so no object is needed
        // on the native side.
        EXPECT_EQ(call, (platform::NativeCall{.className = "com.kelvo.KxAds", .method = c.method,
                                              .arguments = c.arguments, .isStatic = true}))
            << c.method;
        ASSERT_EQ(m_log.lines().size(), 1u) << c.method;
        EXPECT_EQ(m_log.lines()[0].text, std::string("Kelvora - KxAnalytics - ") + c.line);
    }
}

TEST_F(KxAnalyticsTest, WithDebugOffItCallsAndLogsNothing) {
    // Debug controls only the log line: the native call is still made once.
    Bridge(false)->SaveBackButtonPress();
    EXPECT_EQ(m_bridge.CallsOf("SaveBackButtonPress").size(), 1u);
    EXPECT_FALSE(m_log.Contains("KxAnalytics"));
}

TEST_F(KxAnalyticsTest, InstanceIsTheOneInTheScene) {
    // Asking before the component exists gives null, and that answer must not stick: the next
    // lookup finds the new component without a step of the world in between.
    EXPECT_EQ(KxAnalytics::instance(), nullptr);
    KxAnalytics* bridge = Bridge(false);
    EXPECT_EQ(KxAnalytics::instance(), bridge);
}

}  // namespace
