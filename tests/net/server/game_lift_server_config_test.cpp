/*
 * Checks how server settings are parsed from JSON text, what is logged about bad ones, and how a
 * loaded file reaches the static settings. Parse yields a Values in which a bad or absent key
 * falls back alone, while text that is not a JSON object loses every key. LoadConfig reads the
 * file named by SetConfigFilePath, and a positive overrideVersion also replaces the global
 * version. That state outlives a test, so the ServerConfigLoad fixture puts it back.
 */
#include "net/server/game_lift_server_config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "foundation/util/globals.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using Values = GameLiftServerConfig::Values;

// In order: collision, seconds to add a bot, seconds to start loading, override version. An absent
// key gets the same value as a malformed one.
constexpr Values kFailure{false, 17, 1, -1};

struct ParseCase {
    const char* text;
    Values values;
};

class ServerConfigParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ServerConfigParse, EachKeyTakesItsValueOrItsOwnFailureValue) {
    EXPECT_EQ(GameLiftServerConfig::Parse(GetParam().text), GetParam().values);
}

// The seconds follow different rules: -5 is kept for adding a bot, but -1 for loading falls back
// to 1. 2147483647 is the largest accepted number and 2147483648 is already out of range. In the
// unclosed object the 30 is lost too, because the text fails as a whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerConfigParse,
    ::testing::Values(
        ParseCase{R"({"playerCollisionEnabled": true, "secondsToAddBot": 30, "secondsToStartLoading": 5,
                      "overrideVersion": 104})",
                  {true, 30, 5, 104}},
        ParseCase{R"({"secondsToAddBot": 0})", {false, 0, 1, -1}},
        ParseCase{R"({"playerCollisionEnabled": 1, "secondsToAddBot": "30", "secondsToStartLoading": 2.5,
                      "overrideVersion": true})",
                  kFailure},
        ParseCase{R"({"secondsToAddBot": 2147483648, "secondsToStartLoading": -2147483648})", kFailure},
        ParseCase{R"({"secondsToAddBot": -5, "secondsToStartLoading": -1, "overrideVersion": -7})", {false, -5, 1, -7}},
        ParseCase{R"({"secondsToAddBot": -1})", {false, -1, 1, -1}},
        ParseCase{R"({"secondsToAddBot": 1.5, "secondsToStartLoading": 2147483647, "extra": 1})", {false, 17, 2147483647, -1}},
        ParseCase{R"({"overrideVersion": null, "playerCollisionEnabled": false})", kFailure},
        ParseCase{"{}", kFailure},
        ParseCase{"[1, 2]", kFailure},
        ParseCase{R"({"secondsToAddBot": 30)", kFailure},
        ParseCase{"", kFailure},
        ParseCase{"not json", kFailure}));

TEST(ServerConfigProblems, EachProblemIsLoggedWithItsKey) {
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"secondsToAddBot": 30)", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"playerCollisionEnabled": 1})", "\"playerCollisionEnabled\" is not true or false"},
        {R"({"secondsToAddBot": "30"})", "\"secondsToAddBot\" is not an integer"},
        {R"({"secondsToStartLoading": 2.5})", "\"secondsToStartLoading\" is not an integer"},
        {R"({"overrideVersion": 4294967296})", "\"overrideVersion\" is outside the 32-bit range"},
        {R"({"secondsToStartLoading": -1})", "\"secondsToStartLoading\" is a negative number of seconds"},
        {R"({"secondsToStartLoading": -2147483648})", "\"secondsToStartLoading\" is a negative number of seconds"},
        {R"({"secondToAddBot": 3})", "\"secondToAddBot\" is not a setting"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count of one covers this text alone. It also proves
        // that absent keys are not logged.
        const test::LogCapture log;
        (void)GameLiftServerConfig::Parse(c.text);
        EXPECT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_TRUE(log.Contains(c.logged)) << c.text;
    }
    // Here -1 is an accepted value for both keys, although it equals the failure value of the
    // version, so nothing is logged.
    const test::LogCapture log;
    (void)GameLiftServerConfig::Parse(R"({"playerCollisionEnabled": true, "secondsToAddBot": -1, "overrideVersion": -1})");
    EXPECT_TRUE(log.lines().empty());
}

class ServerConfigLoad : public ::testing::Test {
protected:
    // Path and version are shared by the whole process. Without this, the 105 from one test would
    // break the next one that expects 103.
    ~ServerConfigLoad() override {
        Globals::MULTIPLAYER_LOCAL_VERSION = 103;
        GameLiftServerConfig::SetConfigFilePath("server.cfg");
    }
    void Load(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(folder.File("server.cfg")) << text;
        Load();
    }
    void Load() {
        GameLiftServerConfig::SetConfigFilePath(folder.File("server.cfg").string());
        GameLiftServerConfig::LoadConfig();
    }

    test::TempFolder folder;
};

TEST_F(ServerConfigLoad, FileValuesAreKeptAndAPositiveOverrideReplacesTheVersion) {
    Load(R"({"playerCollisionEnabled": true, "secondsToAddBot": 9, "secondsToStartLoading": 3, "overrideVersion": 105})");
    EXPECT_TRUE(GameLiftServerConfig::playerCollisionEnabled());
    EXPECT_EQ(GameLiftServerConfig::secondsToAddBot(), 9);
    EXPECT_EQ(GameLiftServerConfig::secondsToStartLoading(), 3);
    EXPECT_EQ(GameLiftServerConfig::overrideVersion(), 105);
    EXPECT_EQ(Globals::MULTIPLAYER_LOCAL_VERSION, 105);
}

TEST_F(ServerConfigLoad, ZeroOrAbsentOverrideLeavesTheVersion) {
    Load(R"({"overrideVersion": 0})");
    EXPECT_EQ(Globals::MULTIPLAYER_LOCAL_VERSION, 103);
    // The absent key yields -1, which like 0 is not positive and so replaces nothing.
    Load(R"({"secondsToAddBot": 4})");
    EXPECT_EQ(Globals::MULTIPLAYER_LOCAL_VERSION, 103);
    EXPECT_EQ(GameLiftServerConfig::secondsToAddBot(), 4);
}

TEST_F(ServerConfigLoad, MissingFileGivesTheFailureValues) {
    Load(R"({"playerCollisionEnabled": true, "secondsToAddBot": 9})");
    Load();
    // The file was loaded with true and 9 just before, so the values below show that a failed load
    // resets the settings and does not keep the previous ones.
    std::remove(folder.File("server.cfg").c_str());
    Load();
    EXPECT_FALSE(GameLiftServerConfig::playerCollisionEnabled());
    EXPECT_EQ(GameLiftServerConfig::secondsToAddBot(), 17);
    EXPECT_EQ(GameLiftServerConfig::secondsToStartLoading(), 1);
    EXPECT_EQ(GameLiftServerConfig::overrideVersion(), -1);
    EXPECT_EQ(Globals::MULTIPLAYER_LOCAL_VERSION, 103);
}

}  // namespace
