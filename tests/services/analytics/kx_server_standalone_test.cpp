/*
 * Sends KxServerStandalone to an HTTP server on the loopback interface, then feeds its reply
 * parser directly. A fetch adds the component to a new object, sets the host, calls Initialize and
 * steps the world until the static requestFinished turns true. The outcome is then read through
 * static getters and through the shared preferences store, where the tests look keys up by their
 * literal names.
 */
#include "services/analytics/kx_server_standalone.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/prefs/file_platform_prefs.h"
#include "support/local_http_server.h"
#include "support/poll_until.h"
#include "analytics_fixture.h"

namespace {

class KxServerStandaloneTest : public test::AnalyticsFixture {
protected:
    // FilePlatformPrefs::Default is one store for the whole process, so the fixture points it at a
    // file in its own folder and the destructor clears the path again, while m_folder in the base
    // class still exists.
    KxServerStandaloneTest() { prefs().SetPath(m_folder.path() / "platform_prefs.json"); }
    ~KxServerStandaloneTest() override { prefs().SetPath({}); }

    static platform::FilePlatformPrefs& prefs() { return platform::FilePlatformPrefs::Default(); }

    // Starts the request against `host` and steps frames until the reply is parsed.
    bool Fetch(const std::string& host) {
        KxServerStandalone* fetcher = m_world.CreateGameObject("Standalone")->AddComponent<KxServerStandalone>();
        // The host has to be in place first, because Initialize starts the request at once.
        fetcher->SetServiceHost(host);
        fetcher->Initialize();
        return test::PollUntil([] { return KxServerStandalone::requestFinished(); }, [this] { m_world.Step(); });
    }
};

TEST_F(KxServerStandaloneTest, StoresTheReplyOfTheLocalServiceAndReadsIt) {
    test::LocalHttpServer server;
    std::string asked;
    // The handler runs on the server's thread; `asked` is read only after Fetch has seen the reply
    // parsed, when the write is over.
    server.server().Get("/web_services/RequestInfo.aspx", [&asked](const httplib::Request& request,
                                                                    httplib::Response& response) {
        asked = request.get_param_value("package") + "|" + request.get_param_value("check_gdpr") + "|" +
                request.get_param_value("force_update_country");
        // Split at '#', this gives groups of three, two and three tokens: setprop/speed/3,
        // should_consent_gdpr/1 and setstringprop/name/value.
        response.set_content("setprop#speed#3#should_consent_gdpr#1#setstringprop#name#value", "text/plain");
    });
    server.Start();
    ASSERT_TRUE(Fetch("http://127.0.0.1:" + std::to_string(server.port())));
    EXPECT_EQ(asked, "com.kelvora.runner|Y|Y");
    EXPECT_FALSE(KxServerStandalone::isFetching());
    EXPECT_EQ(KxServerStandalone::GetIntProperty("speed", 7), 3);
    EXPECT_EQ(KxServerStandalone::GetIntProperty("other", 7), 7);
    // The consent flag has a key of its own, without the rmcfg_ prefix that the two property kinds
    // get.
    EXPECT_EQ(prefs().GetString("ShouldConsentGDPR", ""), "1");
    EXPECT_EQ(KxServerStandalone::GetStringProperty("name", "none"), "value");
    EXPECT_EQ(prefs().GetString("rmcfg_setprop_speed", ""), "3") << "kept as text";
}

TEST_F(KxServerStandaloneTest, ANetworkFailureStoresNothingAndStillFinishes) {
    ASSERT_TRUE(Fetch("http://127.0.0.1:1"));
    EXPECT_FALSE(prefs().HasKey("ShouldConsentGDPR"));
    EXPECT_FALSE(KxServerStandalone::isFetching());
}

TEST_F(KxServerStandaloneTest, ASecondInitializeWhileFetchingStartsNothing) {
    test::LocalHttpServer server;
    std::atomic<int> requests{0};
    // Holds the handler in its loop, so the first request is certainly still open when Initialize
    // is called again.
    std::atomic<bool> release{false};
    server.server().Get("/web_services/RequestInfo.aspx", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        while (!release) std::this_thread::yield();
        response.set_content("setprop#speed#4", "text/plain");
    });
    server.Start();
    KxServerStandalone* fetcher = m_world.CreateGameObject("Standalone")->AddComponent<KxServerStandalone>();
    fetcher->SetServiceHost("http://127.0.0.1:" + std::to_string(server.port()));
    fetcher->Initialize();
    EXPECT_TRUE(KxServerStandalone::isFetching());
    fetcher->Initialize();
    m_world.Step();
    // Must come before the poll: until it is set the handler sends no reply and requestFinished
    // cannot turn true.
    release = true;
    ASSERT_TRUE(test::PollUntil([] { return KxServerStandalone::requestFinished(); }, [this] { m_world.Step(); }));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(KxServerStandalone::GetIntProperty("speed", 0), 4);
}

TEST_F(KxServerStandaloneTest, ParsesTokensAndIgnoresAnIncompleteTrailingGroup) {
    struct Case {
        const char* reply;
        std::vector<std::pair<std::string, std::string>> stored;
    };
    // An unknown token is skipped alone, so `junk` does not shift the group behind it.
    // "##setprop##" is a complete group with an empty name and an empty value, while
    // "setprop#a#1#setprop#b" keeps a and drops b, which has no value. Group words are
    // case-sensitive.
    const Case cases[] = {
        {"setprop#speed#3#should_consent_gdpr#1", {{"rmcfg_setprop_speed", "3"}, {"ShouldConsentGDPR", "1"}}},
        {"junk#setstringprop#name#value", {{"rmcfg_setstringprop_name", "value"}}},
        {"##setprop##", {{"rmcfg_setprop_", ""}}},
        {"setprop#a#1#setprop#b", {{"rmcfg_setprop_a", "1"}}},
        {"setstringprop#name", {}},
        {"setprop", {}},
        {"should_consent_gdpr", {}},
        {"SETPROP#a#1", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        prefs().DeleteAll();
        KxServerStandalone::ParseReply(c.reply);
        // The fallback "?" tells a missing key from one stored with an empty value.
        for (const auto& [key, value] : c.stored) EXPECT_EQ(prefs().GetString(key, "?"), value) << c.reply;
        EXPECT_FALSE(prefs().HasKey("rmcfg_setprop_b")) << c.reply;
        EXPECT_FALSE(prefs().HasKey("rmcfg_setstringprop_name") && c.stored.empty()) << c.reply;
    }
}

TEST_F(KxServerStandaloneTest, AnUnparsableIntegerPropertyGivesTheDefault) {
    prefs().SetString("rmcfg_setprop_speed", "abc");
    EXPECT_EQ(KxServerStandalone::GetIntProperty("speed", 5), 5);
    prefs().SetString("rmcfg_setprop_speed", "99999999999");
    EXPECT_EQ(KxServerStandalone::GetIntProperty("speed", 5), 5) << "out of 32-bit range";
    prefs().SetString("rmcfg_setprop_speed", "-12");
    EXPECT_EQ(KxServerStandalone::GetIntProperty("speed", 5), -12);
}

}  // namespace
