/*
 * Checks the parser of remote-config defaults on small inline JSON texts, then checks the built-in
 * table the game ships with. The table is tested from two sides: a scan of the game's own sources
 * collects the keys that are read by name and asks for a default for each, and a fixed list pins
 * the values of chosen keys. The scan works in two passes, first gathering constants, literal keys
 * and constant names over all folders, then turning names into keys. The last test covers the
 * failure path, where a missing or refused file gives an empty table and an error in the log.
 */
#include "platform/remote_config/remote_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/paths.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using platform::RemoteValue;

TEST(RemoteDefaults, ParsesEveryKindInFileOrder) {
    // The numbers sit at the edges of their kinds. The int32 is the smallest one there is, and the
    // int64 is 2^53 + 1, which a double cannot hold: a parser that went through double would give
    // 9007199254740992 and fail below.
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
    // Written as a subtraction because the minus sign is not part of a literal, and 2147483648
    // alone does not fit a 32-bit int.
    EXPECT_EQ(table[1].value, RemoteValue(std::int32_t{-2147483647 - 1}));
    EXPECT_EQ(table[2].value, RemoteValue(std::int64_t{9007199254740993}));
    EXPECT_EQ(table[3].value, RemoteValue(1.5f));
    EXPECT_EQ(table[4].value, RemoteValue(std::string("{ \"a\": 1 }")));
    // Compares addresses, so the lookup has to return a pointer into the table passed in, not to a
    // copy. An unknown key gives null.
    EXPECT_EQ(platform::FindRemoteDefault(table, "f"), &table[3]);
    EXPECT_EQ(platform::FindRemoteDefault(table, "missing"), nullptr);
}

TEST(RemoteDefaults, RefusesMalformedFilesNamingTheFault) {
    // Each `error` is a fragment looked up in the message, so the wording around it may change.
    // The integer cases are one past the maximum (2147483648 and 9223372036854775808), and 1e39 is
    // beyond the largest float, about 3.4e38. A number is not taken as a bool, nor is 1.5 cut down
    // to an int32.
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
        // One bad entry refuses the whole text. In the last case the first "a" is valid by itself,
        // yet no table comes back.
        EXPECT_FALSE(parsed.defaults);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// Accepts names such as `kResourcePath` and turns down `key` (the second letter is not upper case)
// and a lone `k`. The casts to unsigned char matter because the <cctype> functions are undefined
// for negative char values.
bool IsTextConstantName(const std::string_view name) {
    return name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1])) &&
           std::ranges::all_of(name, [](const char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Text constants written `kName = "text"` in one source text.
void CollectConstants(const std::string& text, std::map<std::string, std::string>& constants) {
    // `at` stands on the space before the equals sign, so the name ends there and the value starts
    // four characters on. For `const char* kName = "text"` the backward search stops at the space
    // before `kName`. With no separator before the name, npos + 1 wraps to 0 and the name starts
    // at the beginning of the text.
    for (std::size_t at = text.find(" = \""); at != std::string::npos; at = text.find(" = \"", at + 1)) {
        const std::size_t nameStart = text.find_last_of(" \t\n(", at - 1) + 1;
        const std::string name = text.substr(nameStart, at - nameStart);
        const std::size_t valueStart = at + 4;
        const std::size_t valueEnd = text.find('"', valueStart);
        if (IsTextConstantName(name) && valueEnd != std::string::npos) {
            // The map is shared by all scanned files and keyed by the bare name, so a name met
            // twice keeps the value scanned last.
            constants[name] = text.substr(valueStart, valueEnd - valueStart);
        }
    }
}

// The arguments of the remote reads in one source text: a literal key or a constant's name.
void CollectReads(const std::string& text, std::set<std::string>& literals, std::vector<std::string>& names) {
    // The call names are matched as plain substrings, so one read can be found under two of them,
    // as `RemoteConfigReads::GetValue(` would be. That does no harm: literals go into a set, and
    // repeated names end up in a set of keys.
    for (const std::string_view call : {"RemoteConfigReads::Get", "KxRemoteConfig::Get", "GetValue"}) {
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            const std::size_t open = text.find('(', at);
            // This is the first closing parenthesis, not necessarily the matching one. In
            // `GetValue(std::string(kPrefix) + id)` it closes the inner call, and the " +" after
            // it makes the check below skip the read.
            const std::size_t close = open == std::string::npos ? open : text.find(')', open);
            if (close == std::string::npos) continue;
            // A key made at run time from a prefix ("level_stars_" + id) names a family with no
            // single default.
            if (text.compare(close + 1, 2, " +") == 0) continue;
            std::string argument = text.substr(open + 1, close - open - 1);
            // The size check keeps a lone quote character from counting as both the opening and
            // the closing one.
            if (argument.size() > 1 && argument.front() == '"' && argument.back() == '"') {
                literals.insert(argument.substr(1, argument.size() - 2));
                continue;
            }
            // Only the last part of a qualified name is kept, as `Keys::kName` becomes `kName`,
            // because constants are collected without their scope. Arguments that are ordinary
            // variables then fail the name test and are dropped.
            if (const std::size_t scope = argument.rfind("::"); scope != std::string::npos) argument.erase(0, scope + 2);
            if (IsTextConstantName(argument)) names.push_back(argument);
        }
    }
}

// The remote keys the game's code reads by a named constant or a literal, found in its sources.
std::set<std::string> KeysReadByTheCode(const std::filesystem::path& root) {
    // Names are resolved only after all folders are read: directory order is unspecified, and a
    // read may be met before the file that defines its constant.
    std::map<std::string, std::string> constants;
    std::vector<std::string> names;
    std::set<std::string> keys;
    for (const char* folder : {"foundation", "gui", "economy", "services", "net", "run", "track", "character",
                               "screens", "store_screens", "race", "minigame", "devtools"}) {
        // The directory iterator below throws on a folder that does not exist, so such a folder is
        // passed over.
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            CollectConstants(text, constants);
            CollectReads(text, keys, names);
        }
    }
    for (const std::string& name : names) {
        const auto found = constants.find(name);
        // An ASSERT cannot be used in a function that returns a value, so an unresolved name is
        // reported here and the next line keeps it from being dereferenced.
        EXPECT_TRUE(found != constants.end()) << name;
        if (found != constants.end()) keys.insert(found->second);
    }
    return keys;
}

TEST(BuiltInRemoteDefaults, EveryKeyTheCodeReadsByNameHasADefault) {
    const platform::RemoteDefaults& table = platform::BuiltInRemoteDefaults::Get();
    // The source folders are looked for beside the data folder, hence its parent as the root.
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
    // The missing-key check is an ASSERT because the next line dereferences the entry. It also
    // ends the test before `front()` and `back()` could run on an empty table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const platform::RemoteDefault* entry = platform::FindRemoteDefault(table, c.key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, c.value);
    }
    // The first and last keys pin the order and the extent of the table, which the lookups by key
    // would not notice.
    EXPECT_EQ(table.front().key, "minigame_snake_enabled");
    EXPECT_EQ(table.back().key, "price_boardDefault");
}

TEST(BuiltInRemoteDefaults, AMissingOrRefusedFileIsLoggedAndEmpty) {
    const test::DataFolder data;
    test::LogCapture log;
    // Nothing has been written to the data folder yet, so this is the missing-file case.
    EXPECT_TRUE(platform::BuiltInRemoteDefaults::Get().empty());
    // Valid JSON, but "a" is a bare number without kind and value, so the parser refuses it with
    // the `key "a": expected` message searched for below.
    data.Write(std::string(platform::BuiltInRemoteDefaults::kResourcePath), "{\"a\": 1}");
    EXPECT_TRUE(platform::BuiltInRemoteDefaults::Load(data.path() / platform::BuiltInRemoteDefaults::kResourcePath).empty());
    int errors = 0;
    for (const auto& line : log.lines()) {
        const bool ours = line.text.starts_with("Remote config defaults missing: ") ||
                          line.text.find("key \"a\": expected") != std::string::npos;
        if (ours && line.level == engine::LogLevel::Error) ++errors;
    }
    // One error for the missing file and one for the refused file. The count is exact, so logging
    // either failure twice, or at a lower level, fails the test.
    EXPECT_EQ(errors, 2);
}

}  // namespace
