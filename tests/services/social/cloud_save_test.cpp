/*
 * Checks that a cloud save and a later load carry the player's stored preferences and inventory
 * over, and that a failed load changes neither. A save gathers the listed preference keys and an
 * inventory snapshot into one ordered dictionary, serialises it and commits it as a named saved
 * game. A load reads those bytes back, checks them, clears the preferences and writes the entries
 * in again. Results are observed through the recorded save and load broadcasts, the log, the
 * preferences and the in-memory configuration and inventory. The fixture signs in first, since a
 * save made while signed out is reported as failed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/file_system.h"
#include "engine/io/paths.h"
#include "engine/time/clock.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/serialization/dictionary_binary.h"
#include "platform/native/device_platform.h"
#include "services/register_types.h"
#include "services/social/cloud_save_dictionary.h"
#include "social_world.h"
#include "support/component_fields.h"
#include "support/log_capture.h"

namespace {

using platform::SavedGameMetadata;
using platform::SavedGameRequestStatus;
using Bytes = std::vector<std::uint8_t>;

// Every entry a cloud save copies besides the inventory's three, with a value of its kind, in
// save order.
const ObjectDictionary& SavedEntries() {
    // The order here matters, because one test compares the saved dictionary with this list index
    // by index. The kind of each value matters too: a load refuses an entry whose kind differs
    // from the listed one.
    static const ObjectDictionary entries{
        {"DaruruCustomization", std::string("H001C001L001B001")},
        {"VerirCustomization", std::string("H002C002L002B002")},
        {"RuvCustomization", std::string("H003C003L003B003")},
        {"DoriCustomization", std::string("H004C004L004B004")},
        {"prizes_saving_daily_gift", std::string("1;2;3")},
        {"current_day_daily_gift", std::int32_t{4}},
        {"next_daily_gift_datetime", std::string("638000000000000000")},
        {"PlayCount", std::int32_t{17}},
        {"nickname", std::string("Runner")},
        {"MissionsLoseCount", std::int32_t{3}},
        {"MissionsWinCount", std::int32_t{9}},
        {"LastSelectedLevel", std::string("A003")},
        {"LastCompletedTutorialPhase", std::int32_t{4}},
        {"HighScore", 523.75F},
        {"GUILevelUnlock", std::string("A004")},
        // The inventory writes its empty race-pickup slots under these keys before each save.
        {"EquippedConsumable0", std::int32_t{0}},
        {"EquippedConsumable1", std::int32_t{0}},
        {"EquippedConsumable2", std::int32_t{0}},
        {"EndlessSecondsCount", std::int32_t{3600}},
        {"LevelData_A001_Progress", 3.0F},
        {"LevelData_A002_Progress", 1.5F},
        {"LevelData_A001_Unlocked", std::int32_t{1}},
        {"LevelData_A002_Unlocked", std::int32_t{1}},
        {"TovoStationData_TS001_Claimed", std::int32_t{1}},
        {"TovoStationData_TS001_PrizeIndex", std::int32_t{2}},
        {"TovoStationData_TS001_Unlocked", std::int32_t{1}},
        {"GUItovoStation_TicketSelected", std::string("TS001")},
        {"rateApp", std::int32_t{1}},
        {"LastLevelComplete", std::int32_t{2}},
        {"FacebookLogin", std::int32_t{1}},
        {"MultiplayerUnlockPopupShowed", std::int32_t{1}},
        {"MultiplayerFirstIngameEntry", std::int32_t{0}},
        {"LevelsEndlessUnlocked", std::int32_t{1}},
        {"minigame_snake_tutorial_completed", std::int32_t{1}},
    };
    return entries;
}

// The setter is picked by the kind held in the variant, so exactly one branch runs for an int, a
// float or a string. A byte array matches none of them and stores nothing.
void Store(const std::string& key, const DictionaryValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) FilePlayerPrefs::SetInt(key, *number);
    if (const auto* real = std::get_if<float>(&value)) FilePlayerPrefs::SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) FilePlayerPrefs::SetString(key, *text);
}

// The stored value of the key read with the getter of the value's kind; a key of another kind
// reads as the sentinel.
DictionaryValue Stored(const std::string& key, const DictionaryValue& like) {
    // The fallback values appear nowhere in the table, so a key that is missing or stored as
    // another kind cannot pass for a restored one.
    if (std::holds_alternative<std::int32_t>(like)) return std::int32_t{FilePlayerPrefs::GetInt(key, -12345)};
    if (std::holds_alternative<float>(like)) return FilePlayerPrefs::GetFloat(key, -12345.0F);
    return FilePlayerPrefs::GetString(key, "<missing>");
}

class CloudSaveTest : public test::SocialWorld {
protected:
    // Every test here starts signed in. The bare Inventory() call is made for its effect, so the
    // inventory is already there before the first save or load.
    CloudSaveTest() {
        RegisterServicesTypes();
        Inventory();
        Manager().Authenticate({});
    }
    // The test clock is static, so a frozen time would otherwise leak into the tests that follow.
    ~CloudSaveTest() override { engine::Clock::ClearUtcNowForTests(); }

    static void StoreAllEntries() {
        for (const auto& [key, value] : SavedEntries()) Store(key, value);
        // Configuration keeps its own copy of the play count in memory, apart from the
        // preferences. Both are set to the same number as in the table, 17, so that they agree
        // when the save is made.
        Configuration::SetPlayCount(17);
        Configuration::SetLastCompletedBasicTutorialPhase(4);
    }

    // Replaces the saved game's bytes as another device would.
    void PutCloudBytes(const Bytes& bytes, const std::int64_t played = 0) {
        // The commit needs the metadata handed over by the open, so it is made inside the open's
        // callback. The default of zero played time suits tests that care only about the bytes.
        m_games.OpenSavedGame("Zorvik_Save_State", [&](SavedGameRequestStatus, const SavedGameMetadata& game) {
            m_games.CommitSavedGame(game, {played, "other", std::nullopt}, bytes, {});
        });
    }
    SavedGameMetadata CloudGame() {
        SavedGameMetadata result;
        // The result is filled by the callback and returned straight after, which works only
        // because the local service answers before OpenSavedGame returns.
        m_games.OpenSavedGame("Zorvik_Save_State",
                              [&result](SavedGameRequestStatus, const SavedGameMetadata& game) { result = game; });
        return result;
    }
    ObjectDictionary CloudDictionary() {
        Bytes bytes;
        m_games.ReadSavedGame(CloudGame(), [&bytes](SavedGameRequestStatus, const Bytes& read) { bytes = read; });
        ObjectDictionary dictionary;
        // Deserialize reports a problem through its return value, so an empty optional means that
        // the bytes were well formed.
        EXPECT_EQ(DictionaryBinary::Deserialize(&dictionary, bytes), std::nullopt);
        return dictionary;
    }
    float Coins() { return Inventory().GetCurrencyStock(CurrencyType::virtualCoin); }
};

TEST_F(CloudSaveTest, RestoreBringsBackEveryListedKeyWithItsKindAndDropsTheRest) {
    StoreAllEntries();
    Inventory().SetCurrencyStock(CurrencyType::virtualCoin, 1234.0F);
    Inventory().SetSelectedCharacter(CharacterType::Verir);
    Manager().SaveOnCloud();
    ASSERT_EQ(m_events.saves, std::vector<bool>{true});

    // The player goes on: other values, a new key, more coins, another runner.
    for (const auto& [key, value] : SavedEntries()) FilePlayerPrefs::SetString(key, "changed");
    // This key is written after the save and is not in the cloud data, so it can vanish only if
    // the load clears the preferences before writing the entries.
    FilePlayerPrefs::SetInt("NotInTheCloudSave", 5);
    Configuration::SetPlayCount(99);
    Inventory().SetCurrencyStock(CurrencyType::virtualCoin, 7.0F);
    Inventory().SetSelectedCharacter(CharacterType::Dori);

    test::LogCapture log;
    Manager().LoadFromCloud();
    EXPECT_EQ(m_events.loads, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("### Data Loaded Success ###"));
    // Every listed key held the text "changed" just before the load, so a match proves that the
    // kind came back along with the value. PlayCount, for example, would read as -12345 if it were
    // still text.
    for (const auto& [key, value] : SavedEntries()) EXPECT_EQ(Stored(key, value), value) << key;
    EXPECT_FALSE(FilePlayerPrefs::HasKey("NotInTheCloudSave"));
    // The two sign-in flags are not part of the saved table, so a successful load removes them
    // along with everything else.
    EXPECT_FALSE(FilePlayerPrefs::HasKey(SocialManager::m_firstLoginId));
    EXPECT_FALSE(FilePlayerPrefs::HasKey(SocialManager::m_playerIsLogged));
    // The count in memory was 99, so the load has to refresh Configuration as well as the
    // preferences.
    EXPECT_EQ(Configuration::playCount(), 17);
    EXPECT_EQ(Configuration::lastCompletedBasicTutorialPhase(), 4);
    EXPECT_EQ(Coins(), 1234.0F);
    EXPECT_EQ(Inventory().selectedCharacter(), CharacterType::Verir);
    // The load must finish by flushing the preferences, not leave the restored values pending.
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
}

TEST_F(CloudSaveTest, DictionaryHoldsTheTableInOrderWithTheSnapshotFirst) {
    StoreAllEntries();
    // A customization key that the table does not list. The size check below would be off by one
    // if the save copied every key it found.
    FilePlayerPrefs::SetString("ZudiCustomization", "H005C005L005B005");
    Manager().SaveOnCloud();
    const ObjectDictionary dictionary = CloudDictionary();
    // The three extra entries are the inventory snapshot and the two selections, which come before
    // the listed keys.
    ASSERT_EQ(dictionary.size(), SavedEntries().size() + 3);
    EXPECT_EQ(dictionary[0].first, "store");
    EXPECT_EQ(std::get<Bytes>(dictionary[0].second), Inventory().Serialize());
    // The selection travels as the character's number, not as its name; nothing in this test picks
    // a character, so this is the starting one.
    EXPECT_EQ(dictionary[1], (ObjectDictionary::value_type{"characterSelected", std::int32_t{1}}));
    EXPECT_EQ(dictionary[2].first, "boardSelected");
    // Table entry 0 is expected at dictionary index 3, entry 1 at index 4, and so on.
    for (std::size_t i = 0; i < SavedEntries().size(); ++i) EXPECT_EQ(dictionary[i + 3], SavedEntries()[i]) << i;
}

TEST_F(CloudSaveTest, SeriesStopAtTheFirstMissingIndex) {
    // A004 is left out on purpose. The scan counts upward and ends at the first gap, so A005 is
    // stored but never reached.
    for (const char* id : {"A001", "A002", "A003", "A005"}) FilePlayerPrefs::SetFloat(std::string("LevelData_") + id + "_Progress", 1.0F);
    // The same rule applied to a series whose very first index is missing: without TS001 nothing
    // of it is saved.
    FilePlayerPrefs::SetInt("TovoStationData_TS002_Claimed", 1);
    // Build is called directly, without the inventory's write of its slot keys before a save, so
    // only the keys stored above can follow the three leading entries.
    const ObjectDictionary dictionary = CloudSaveDictionary::Build({}, 1, 0);
    std::vector<std::string> keys;
    for (std::size_t i = 3; i < dictionary.size(); ++i) keys.push_back(dictionary[i].first);
    EXPECT_EQ(keys, (std::vector<std::string>{"LevelData_A001_Progress", "LevelData_A002_Progress", "LevelData_A003_Progress"}));
}

TEST_F(CloudSaveTest, WithoutAStoredPlayCountTheSaveHasNoneAndTheRestoreKeepsTheMemoryValue) {
    // Setting the count changes only the value in memory; the assertion on the next line confirms
    // that nothing reached the preferences.
    Configuration::SetPlayCount(8);
    ASSERT_FALSE(FilePlayerPrefs::HasKey("PlayCount"));
    Manager().SaveOnCloud();
    for (const auto& [key, value] : CloudDictionary()) EXPECT_NE(key, "PlayCount");
    Configuration::SetPlayCount(11);
    Manager().LoadFromCloud();
    ASSERT_EQ(m_events.loads, std::vector<bool>{true});
    // With no PlayCount entry to apply, the load leaves the current 11 alone and does not reset it
    // to 0 or bring back the 8.
    EXPECT_EQ(Configuration::playCount(), 11);
}

TEST_F(CloudSaveTest, ASaveWithoutStoreStillClearsAndWritesTheCurrentInventoryBack) {
    FilePlayerPrefs::SetInt("Local", 1);
    Inventory().SetCurrencyStock(CurrencyType::virtualCoin, 321.0F);
    // A dictionary without the snapshot or the selections is still valid: missing entries are
    // tolerated, while entries of the wrong kind are not.
    PutCloudBytes(DictionaryBinary::Serialize({{"HighScore", 10.0F}}));
    Manager().LoadFromCloud();
    ASSERT_EQ(m_events.loads, std::vector<bool>{true});
    EXPECT_FALSE(FilePlayerPrefs::HasKey("Local"));
    EXPECT_EQ(FilePlayerPrefs::GetFloat("HighScore", 0.0F), 10.0F);
    EXPECT_EQ(Coins(), 321.0F);
    // The amount in memory is zeroed and then loaded again, so 321 can come only from the
    // preferences. This shows that the load wrote the current inventory back after clearing them.
    Inventory().SetCurrencyStock(CurrencyType::virtualCoin, 0.0F);
    Inventory().Load();
    EXPECT_EQ(Coins(), 321.0F);
}

TEST_F(CloudSaveTest, APhaseOutsideTheTutorialBecomesTheLastPhase) {
    // An out-of-range phase does not fail the load. It is logged and replaced by the last phase,
    // so 42 becomes 5 both in Configuration and in the stored key.
    PutCloudBytes(DictionaryBinary::Serialize({{"LastCompletedTutorialPhase", std::int32_t{42}}}));
    test::LogCapture log;
    Manager().LoadFromCloud();
    ASSERT_EQ(m_events.loads, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("Error TutorialPhase try phase"));
    EXPECT_TRUE(log.Contains("Has LastCompletedTutorialPhase"));
    EXPECT_TRUE(log.Contains("ChangeToComplete"));
    EXPECT_EQ(Configuration::lastCompletedBasicTutorialPhase(), 5);
    EXPECT_EQ(FilePlayerPrefs::GetInt("LastCompletedTutorialPhase", -1), 5);
}

TEST_F(CloudSaveTest, SavesCarryThePlayedTimeOverAndDescribeDateAndDevice) {
    // Only the played time of this earlier save matters; its single byte is never loaded and is
    // overwritten by the next save.
    PutCloudBytes({1}, 5000);
    platform::DevicePlatform::Current().SetDeviceModel("Pixel 7");
    // The cover path is relative to the data folder, and the same file is read below to get the
    // bytes that the save should attach.
    test::SetField(Manager(), "savedImage", std::string("UI/DailyGift/DayTick.png"));
    const std::optional<Bytes> cover = engine::FileSystem::ReadAllBytes(engine::Paths::DataPath() / "UI/DailyGift/DayTick.png");
    ASSERT_TRUE(cover.has_value());
    struct Case {
        engine::CivilDateTime now;
        const char* description;
    };
    // The two times pin the format: day before month, zero-padded fields and a 24-hour clock, so 7
    // prints as 07 and seven in the evening as 19.
    for (const Case& c : {Case{{2027, 5, 6, 7, 8, 9}, "Saved game at 06/05/2027 07:08:09|Pixel 7"},
                          Case{{2027, 5, 6, 19, 0, 1}, "Saved game at 06/05/2027 19:00:01|Pixel 7"}}) {
        engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime(c.now));
        Manager().SaveOnCloud();
        const SavedGameMetadata game = CloudGame();
        // The total is copied from the existing save and not added to, so it is still 5000 after
        // the second save.
        EXPECT_EQ(game.totalTimePlayedMilliseconds, 5000);
        EXPECT_EQ(game.description, c.description);
        EXPECT_EQ(game.coverImage, *cover);
    }
    EXPECT_EQ(m_events.saves, (std::vector<bool>{true, true}));
}

TEST_F(CloudSaveTest, SaveFailuresBroadcastFalseOnce) {
    struct Case {
        const char* name;
        std::optional<platform::LocalGamesService::Step> failing;
        bool signedOut;
    };
    // The cases cover a save that stops at the open, one that opens but cannot commit, and one
    // refused because nobody is signed in.
    for (const Case& c : {Case{"open", platform::LocalGamesService::Step::Open, false},
                          Case{"commit", platform::LocalGamesService::Step::Commit, false},
                          Case{"signed out", std::nullopt, true}}) {
        // Each case gets its own service, so neither an injected status nor a sign-in carries over
        // to the next. The service is declared before the scope that installs it and therefore
        // outlives it.
        platform::LocalGamesService games;
        games.Initialize({.enableSavedGames = true, .achievements = {}});
        if (!c.signedOut) games.SignIn(false, {});
        if (c.failing) games.SetStatus(*c.failing, SavedGameRequestStatus::InternalError);
        const auto scope = m_world.services().Install<platform::GamesService>(games);
        // A new event log per case lets the check demand exactly one broadcast, so a repeated
        // failure report would show up.
        test::SocialEventLog events;
        test::LogCapture log;
        Manager().SaveOnCloud();
        EXPECT_EQ(events.saves, std::vector<bool>{false}) << c.name;
        EXPECT_TRUE(log.Contains("### Error Save Game ###")) << c.name;
    }
}

// Each row sets one of the two optionals: either a service step that fails or bytes that replace
// the good save. An empty byte array is still a set optional, so it means a save with no content,
// not "leave the save alone".
struct RestoreFailure {
    // Also used as the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<platform::LocalGamesService::Step> failing;
    std::optional<Bytes> cloudBytes;
};

// Builds a well-formed dictionary with a single entry, so that a refusal can be blamed on that
// entry's kind or content and not on the encoding.
Bytes WithValue(const char* key, DictionaryValue value) { return DictionaryBinary::Serialize({{key, std::move(value)}}); }

class RestoreFailureTest : public CloudSaveTest, public ::testing::WithParamInterface<RestoreFailure> {};

TEST_P(RestoreFailureTest, LeavesStoreAndInventoryUntouched) {
    const RestoreFailure& c = GetParam();
    StoreAllEntries();
    // A good save is made first, so the row's own change is the only reason left for the load to
    // fail.
    Manager().SaveOnCloud();
    if (c.cloudBytes) PutCloudBytes(*c.cloudBytes);
    // Set after the bytes are replaced, because PutCloudBytes opens and commits through the same
    // service and would run into the injected error.
    if (c.failing) m_games.SetStatus(*c.failing, SavedGameRequestStatus::InternalError);
    FilePlayerPrefs::SetInt("Local", 1);
    // The cloud save made above holds 523.75 for this key. A load that wrote entries before it had
    // checked everything would leave that number here, or lose the "Local" key.
    FilePlayerPrefs::SetFloat("HighScore", 99.0F);
    Inventory().SetCurrencyStock(CurrencyType::virtualCoin, 55.0F);
    test::LogCapture log;

    Manager().LoadFromCloud();
    EXPECT_EQ(m_events.loads, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("### Error Load Data ###"));
    EXPECT_EQ(FilePlayerPrefs::GetInt("Local", 0), 1);
    EXPECT_EQ(FilePlayerPrefs::GetFloat("HighScore", 0.0F), 99.0F);
    // The sign-in flag is another witness: a successful load removes it, so finding it still at 1
    // shows that the clearing step never ran.
    EXPECT_EQ(FilePlayerPrefs::GetInt(SocialManager::m_playerIsLogged, 0), 1);
    EXPECT_EQ(Coins(), 55.0F);
}

// The rows go from a failing service, through bytes that are not a usable dictionary, to readable
// dictionaries with one unacceptable entry. Kinds are not converted: the int 5 is refused for
// HighScore because the table lists a float. One bad entry fails the whole load.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreFailureTest,
    ::testing::Values(
        RestoreFailure{"OpenFails", platform::LocalGamesService::Step::Open, std::nullopt},
        RestoreFailure{"ReadFails", platform::LocalGamesService::Step::Read, std::nullopt},
        RestoreFailure{"EmptyBytes", std::nullopt, Bytes{}},
        RestoreFailure{"GarbageBytes", std::nullopt, Bytes{0, 1, 0, 0, 0, 0xFF, 0xFF, 7, 3}},
        RestoreFailure{"NoRecordsAtAll", std::nullopt, Bytes(40, 0x11)},
        RestoreFailure{"IntWhereFloatIsListed", std::nullopt, WithValue("HighScore", std::int32_t{5})},
        RestoreFailure{"TextWhereIntIsListed", std::nullopt, WithValue("rateApp", std::string("1"))},
        RestoreFailure{"FloatInAProgressSeries", std::nullopt, WithValue("LevelData_A001_Unlocked", 1.0F)},
        RestoreFailure{"SelectionIsText", std::nullopt, WithValue("characterSelected", std::string("Ruv"))},
        RestoreFailure{"StoreIsText", std::nullopt, WithValue("store", std::string("snapshot"))},
        RestoreFailure{"StoreIsATruncatedSnapshot", std::nullopt, WithValue("store", Bytes{5, 0, 0, 0, 3})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
