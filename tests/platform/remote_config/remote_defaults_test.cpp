#include "platform/remote_config/remote_defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/io/paths.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using platform::RemoteValue;

TEST(RemoteDefaults, ParsesEveryKindInFileOrder) {
    const auto parsed = platform::ParseRemoteDefaults(R"({
        "b": {"kind": "bool", "value": true},
        "i": {"kind": "int32", "value": -2147483648},
        "l": {"kind": "int64", "value": 9007199254740993},
        "f": {"kind": "float", "value": 1.5},
        "s": {"kind": "string", "value": "{ \"a\": 1 }"}
    })");
    ASSERT_TRUE(parsed.defaults) << parsed.error;
    const platform::RemoteDefaults& table = *parsed.defaults;
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].key, "b");
    EXPECT_EQ(table[0].value, RemoteValue(true));
    EXPECT_EQ(table[1].value, RemoteValue(std::int32_t{-2147483647 - 1}));
    EXPECT_EQ(table[2].value, RemoteValue(std::int64_t{9007199254740993}));
    EXPECT_EQ(table[3].value, RemoteValue(1.5f));
    EXPECT_EQ(table[4].value, RemoteValue(std::string("{ \"a\": 1 }")));
    EXPECT_EQ(platform::FindRemoteDefault(table, "f"), &table[3]);
    EXPECT_EQ(platform::FindRemoteDefault(table, "missing"), nullptr);
}

TEST(RemoteDefaults, RefusesMalformedFilesNamingTheFault) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{", "not a JSON text"},
        {"[]", "not a JSON object"},
        {R"({"a": 1})", "key \"a\": expected"},
        {R"({"a": {"kind": "int32"}})", "key \"a\": expected"},
        {R"({"a": {"kind": "double", "value": 1}})", "unknown kind \"double\""},
        {R"({"a": {"kind": 3, "value": 1}})", "\"kind\" is not a text"},
        {R"({"a": {"kind": "int32", "value": 2147483648}})", "does not fit kind \"int32\""},
        {R"({"a": {"kind": "int32", "value": 1.5}})", "does not fit kind \"int32\""},
        {R"({"a": {"kind": "int64", "value": 9223372036854775808}})", "does not fit kind \"int64\""},
        {R"({"a": {"kind": "float", "value": 1e39}})", "does not fit kind \"float\""},
        {R"({"a": {"kind": "bool", "value": 1}})", "does not fit kind \"bool\""},
        {R"({"a": {"kind": "string", "value": null}})", "does not fit kind \"string\""},
        {R"({"a": {"kind": "bool", "value": true}, "a": {"kind": "bool", "value": false}})", "\"a\" appears twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = platform::ParseRemoteDefaults(c.text);
        EXPECT_FALSE(parsed.defaults);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// The remote keys the game's code reads by a named constant or a literal, found in its sources:
// each read of the one remote reader (or its forwards) whose argument is a text constant.
std::set<std::string> KeysReadByTheCode(const std::filesystem::path& root) {
    static const std::regex constant(R"re(\b(k[A-Z]\w*)\s*=\s*"([^"]*)")re");
    static const std::regex read(
        R"re((?:RemoteConfigReads::Get\w+|KxRemoteConfig::Get\w+Property|GetValue(?:String|Long|Double|Bool|Bytes))\(\s*(?:(?:\w+::)?(k[A-Z]\w*)|"([^"]+)")\s*\))re");
    std::map<std::string, std::string> constants;
    std::vector<std::string> readConstants;
    std::set<std::string> keys;
    for (const char* folder : {"foundation", "gui", "economy", "services", "net", "run", "track", "character",
                               "screens", "store_screens", "race", "minigame", "devtools"}) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
                constants[(*it)[1]] = (*it)[2];
            }
            for (std::sregex_iterator it(text.begin(), text.end(), read), end; it != end; ++it) {
                if ((*it)[1].matched) readConstants.push_back((*it)[1]);
                if ((*it)[2].matched) keys.insert((*it)[2]);
            }
        }
    }
    for (const std::string& name : readConstants) {
        const auto found = constants.find(name);
        EXPECT_TRUE(found != constants.end()) << name;
        if (found != constants.end()) keys.insert(found->second);
    }
    return keys;
}

TEST(BuiltInRemoteDefaults, EveryKeyTheCodeReadsByNameHasADefault) {
    const platform::RemoteDefaults& table = platform::BuiltInRemoteDefaults::Get();
    const std::set<std::string> keys = KeysReadByTheCode(engine::Paths::DataPath().parent_path());
    // The scan must see the code: the configuration, the rules and the social manager read by name.
    EXPECT_GE(keys.size(), 8u);
    for (const std::string& key : keys) EXPECT_NE(platform::FindRemoteDefault(table, key), nullptr) << key;
}

TEST(BuiltInRemoteDefaults, HoldsTheDefaultsTheGameReads) {
    const platform::RemoteDefaults& table = platform::BuiltInRemoteDefaults::Get();
    const struct {
        const char* key;
        RemoteValue value;
    } cases[] = {
        {"minigame_snake_enabled", RemoteValue(true)},
        {"sayollo_enable", RemoteValue(false)},
        {"ad_repeat_die", RemoteValue(std::int32_t{2})},
        {"cross_promotion_refresh_rate_banner", RemoteValue(std::int32_t{-1})},
        {"DaysToStarterPackEndNotification", RemoteValue(std::int32_t{1})},
        {"one_time_offer_pack_level_number", RemoteValue(std::int64_t{6})},
        {"one_time_offer_pack_endless_highscore", RemoteValue(1500.0f)},
        {"product_price_multiplier", RemoteValue(1.5f)},
        {"popup_pelmin_configuration", RemoteValue(std::string(R"({"show_on_session":4,"repeat_on_sessions":8})"))},
        {"subscription_setting",
         RemoteValue(std::string(
             R"({ "push_condition": { "available": true, "endless_number": 8, "mission_level": 10 }, )"
             R"("notification_setting": { "enable" : false, "week_days" : 2, "month_days" : 0, "years_days" : 0 }, )"
             R"("iap_multiplier": 2.0, "popup_setting": { "free_trial_reference": true, "title_popup": { } } })"))},
        {"dailygift_data_day5", RemoteValue(std::string("0;10;5;0;1;20000"))},
        {"notifications_categories_active", RemoteValue(std::string("Inactivity, StarterPack, DailyGift"))},
        {"level_stars_A035", RemoteValue(std::string())},
        {"price_H022", RemoteValue(std::string())},
        {"price_boardDefault", RemoteValue(std::string())},
        {"starter_pack_coin_quantity_WeekendOfferPack4", RemoteValue(std::string())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const platform::RemoteDefault* entry = platform::FindRemoteDefault(table, c.key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, c.value);
    }
    EXPECT_EQ(table.front().key, "minigame_snake_enabled");
    EXPECT_EQ(table.back().key, "price_boardDefault");
}

TEST(BuiltInRemoteDefaults, AMissingOrRefusedFileIsLoggedAndEmpty) {
    const test::DataFolder data;
    test::LogCapture log;
    EXPECT_TRUE(platform::BuiltInRemoteDefaults::Get().empty());
    data.Write(std::string(platform::BuiltInRemoteDefaults::kResourcePath), "{\"a\": 1}");
    EXPECT_TRUE(platform::BuiltInRemoteDefaults::Load(data.path() / platform::BuiltInRemoteDefaults::kResourcePath).empty());
    int errors = 0;
    for (const auto& line : log.lines()) {
        const bool ours = line.text.starts_with("Remote config defaults missing: ") ||
                          line.text.find("key \"a\": expected") != std::string::npos;
        if (ours && line.level == engine::LogLevel::Error) ++errors;
    }
    EXPECT_EQ(errors, 2);
}

}  // namespace
