/*
 * Checks the static RemoteConfigReads calls, which find their values through the service installed
 * in the current World. The fixture installs a local service with known defaults, and a log
 * capture shows which reads leave a line and how it is worded. The last test uses no fixture and
 * covers how the current service changes as worlds and installations come and go.
 */
#include "platform/remote_config/remote_config_reads.h"

#include <gtest/gtest.h>

#include "engine/core/service_registry.h"
#include "engine/core/world.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "support/log_capture.h"

namespace {

using platform::RemoteConfigReads;
using platform::RemoteValue;

class RemoteConfigReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One default of each type, so that each read has a value to find.
        m_service.SetDefaultsAsync({{"flag", RemoteValue(true)},
                                    {"count", RemoteValue(std::int32_t{-4})},
                                    {"ratio", RemoteValue(1.5f)},
                                    {"text", RemoteValue(std::string("abc"))}},
                                   {});
    }

    engine::World m_world;
    platform::LocalRemoteConfigService m_service;
    // Declared last and so destroyed first: the installation ends while both the service and the
    // world still exist.
    engine::ServiceRegistry::Scope<platform::RemoteConfigService> m_scope =
        m_world.services().Install<platform::RemoteConfigService>(m_service);
};

TEST_F(RemoteConfigReadsTest, LoggedReadsWriteTheirExactLines) {
    test::LogCapture log;
    EXPECT_EQ(RemoteConfigReads::GetValueString("text"), "abc");
    EXPECT_EQ(RemoteConfigReads::GetValueLong("count"), -4);
    EXPECT_TRUE(RemoteConfigReads::GetValueBool("flag"));
    EXPECT_FALSE(RemoteConfigReads::GetValueBool("missing"));
    EXPECT_EQ(RemoteConfigReads::GetValueBytes("text").size(), 3u);
    // The lines are compared in call order. The string read has its own wording, bools are written
    // as True and False, bytes show only their count, and a read of an absent key is logged as
    // well.
    const std::vector<std::string> expected = {
        "Kelvora - RemoteConfig - GetString: Key = text - Value = abc",
        "Kelvora - RemoteConfig - RemoteConfig GetLong: Key = count - Value = -4",
        "Kelvora - RemoteConfig - RemoteConfig GetBool: Key = flag - Value = True",
        "Kelvora - RemoteConfig - RemoteConfig GetBool: Key = missing - Value = False",
        "Kelvora - RemoteConfig - RemoteConfig GetArray: Key = text - Value = byte[3]",
    };
    ASSERT_EQ(log.lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.lines()[i].text, expected[i]);
        EXPECT_EQ(log.lines()[i].level, engine::LogLevel::Info);
    }
}

// These reads are silent, unlike the ones above. The value 1.5 is exact in both float and double,
// so it can be compared directly.
TEST_F(RemoteConfigReadsTest, RealAndIntegerPropertyReadsLogNothing) {
    test::LogCapture log;
    EXPECT_EQ(RemoteConfigReads::GetValueDouble("ratio"), 1.5);
    EXPECT_EQ(RemoteConfigReads::GetIntProperty("ratio"), 1);
    EXPECT_EQ(RemoteConfigReads::GetIntProperty("count"), -4);
    EXPECT_EQ(RemoteConfigReads::GetIntProperty("missing"), 0);
    EXPECT_TRUE(log.lines().empty());
}

// Fractions are cut toward zero, so "-2.9" gives -2 and not -3. Values beyond the int range stop
// at its ends: "1e10" gives 2147483647. NaN and text that is no number give 0. These cases need
// handling before the cast, since converting a double that does not fit an int is undefined in
// C++.
TEST_F(RemoteConfigReadsTest, IntegerPropertyTruncatesAndSaturatesFetchedTexts) {
    m_service.SetServerValues({{"a", "2.9"}, {"b", "-2.9"}, {"c", "inf"}, {"d", "-inf"}, {"e", "nan"},
                               {"f", "1e10"}, {"g", "words"}});
    // Server texts become readable only after both a fetch and an activation.
    m_service.FetchAsync(std::chrono::seconds(0), {});
    m_service.ActivateFetched();
    const struct {
        const char* key;
        int expected;
    } cases[] = {{"a", 2}, {"b", -2}, {"c", 2147483647}, {"d", -2147483647 - 1}, {"e", 0}, {"f", 2147483647},
                 {"g", 0}};
    for (const auto& c : cases) {
        // Names the key in a failure message, as all cases share the same check.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(RemoteConfigReads::GetIntProperty(c.key), c.expected);
    }
}

// Uses no fixture, because the fixture's own world and installation would take part in the result.
TEST(RemoteConfigService, EachWorldHasItsLocalStandInUntilAnotherIsInstalled) {
    engine::World first;
    platform::RemoteConfigService& standIn = platform::RemoteConfigService::Current();
    EXPECT_NE(dynamic_cast<platform::LocalRemoteConfigService*>(&standIn), nullptr);
    // Declared outside the block so that it outlives the installation that refers to it.
    platform::LocalRemoteConfigService other;
    {
        const auto scope = first.services().Install<platform::RemoteConfigService>(other);
        EXPECT_EQ(&platform::RemoteConfigService::Current(), &other);
        // A newer world becomes the current one and brings its own service, which hides the one
        // installed in the first world.
        engine::World second;
        EXPECT_NE(&platform::RemoteConfigService::Current(), &other);
        EXPECT_NE(&platform::RemoteConfigService::Current(), &standIn);
    }
    // At the end of the block the second world goes first and then the installation, which brings
    // back the first world's own service, the same object as before.
    EXPECT_EQ(&platform::RemoteConfigService::Current(), &standIn);
}

}  // namespace
