/*
 * Checks the static Configuration values against the file-backed FilePlayerPrefs store and, one
 * level down, the PlayerPrefsEntry that tracks a single key. The path under test runs from
 * LoadValues through the setters to SaveValues, with Restart placed between a save and the reads
 * that check it. Setters change only the values in memory, so a later load without a save drops
 * them. Remote values are picked up at load as well.
 */
#include "foundation/config/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/config/player_prefs_entry.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_prefs_fixture.h"
#include "support/remote_values_fixture.h"

namespace {

class ConfigurationTest : public test::FilePrefsFixture {
protected:
    // Configuration is static and outlives a test, so it is reset on both sides to keep values
    // from leaking into the next one. The base fixture is built before this body and torn down
    // after the destructor's body, so both resets run while the prefs fixture exists.
    ConfigurationTest() { Configuration::Reset(); }
    ~ConfigurationTest() override {
        Configuration::Reset();
    }
};

TEST_F(ConfigurationTest, FreshInstallWritesEverySavedKeyInOrderWithOneSave) {
    Configuration::LoadValues();
    Configuration::SaveValues();
    Restart();
    // The comparison covers order as well as content, so adding, renaming or moving a saved key
    // changes this list. The strings are the stored key names and must match to the letter.
    const std::vector<std::string> expected{"CurrentGameMode",
                                            "LastSelectedLevel",
                                            "LastCompletedTutorialPhase",
                                            "LastCompletedSkateParkTutorialPhase",
                                            "PlayCount",
                                            "PlayEndlessCount",
                                            "PlayLevelCount",
                                            "PlayMultiplayerCount",
                                            "nickname",
                                            "instalationDate",
                                            "MissionsLoseCount",
                                            "MissionsWinCount",
                                            "EndlessSecondsCount",
                                            "numberPickupCollected",
                                            "multiplayerEndCount",
                                            "multiplayerStartedCount",
                                            "SessionCounter"};
    EXPECT_EQ(FilePlayerPrefs::GetAllKeys(), expected);
    // The fallback 0 differs from the expected -1 here and 1 below, so a key that was never
    // written would fail the check.
    EXPECT_EQ(FilePlayerPrefs::GetInt("LastCompletedSkateParkTutorialPhase", 0), -1);
    EXPECT_EQ(FilePlayerPrefs::GetInt("numberPickupCollected", 0), 1);

    const std::string bytes = ReadSaveFile();
    // Equal bytes alone would not rule out a rewrite with the same content; the write time does.
    const auto written = std::filesystem::last_write_time(SaveFilePath());
    Configuration::SaveValues();
    EXPECT_EQ(ReadSaveFile(), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(SaveFilePath()), written) << "a second save writes nothing";
}

TEST_F(ConfigurationTest, DirectStoreWritesRideOnTheNextSave) {
    Configuration::LoadValues();
    Configuration::SaveValues();
    // This bypasses Configuration, which has no change of its own after the save above, yet the
    // next SaveValues must still write the store out.
    FilePlayerPrefs::SetInt("sfxEnabled", 0);
    Configuration::SaveValues();
    Restart();
    EXPECT_EQ(FilePlayerPrefs::GetInt("sfxEnabled", 1), 0);
}

TEST_F(ConfigurationTest, PlayCountBroadcastsEvenWhenUnchangedAndCountsTheSession) {
    std::vector<int> heard;
    // The lambda refers to the local vector, so the listener has to be removed before the test
    // ends.
    const auto listener = Callback<int>::Bind(&heard, [&heard](int count) { heard.push_back(count); });
    Messenger::AddListener<int>(TovoEvent::ConfigurationEvents::PlayCountUpdated, listener);
    FilePlayerPrefs::SetInt("PlayCount", 4);
    EXPECT_EQ(Configuration::sessionCounter(), 0) << "counters read 0 before loading";
    Configuration::LoadValues();
    EXPECT_EQ(Configuration::playCountSession(), 0);
    // Setting 4 repeats the loaded value and is still broadcast, but it does not count as a play.
    // Setting 5 does, so two broadcasts go with a session count of 1.
    Configuration::SetPlayCount(4);
    Configuration::SetPlayCount(5);
    Messenger::RemoveListener<int>(TovoEvent::ConfigurationEvents::PlayCountUpdated, listener);
    EXPECT_EQ(heard, (std::vector<int>{4, 5}));
    EXPECT_EQ(Configuration::playCountSession(), 1);
}

TEST_F(ConfigurationTest, LoadingAgainDiscardsUnsavedChanges) {
    Configuration::LoadValues();
    Configuration::SetMissionsWinCount(9);
    // The 9 was never saved, so loading goes back to the store, finds no such key and gives 0.
    Configuration::LoadValues();
    EXPECT_EQ(Configuration::missionsWinCount(), 0);
}

TEST_F(ConfigurationTest, RemoteValuesAreReadAtLoad) {
    engine::World world;
    test::ScopedRemoteValues remote{world};
    EXPECT_EQ(Configuration::numberCoins(), 250);
    EXPECT_EQ(Configuration::numberCoinsToRevive(), 1);
    remote.Set({{"rewarded_ad_coins", "500"}, {"revive_premuim_coin_price", "3"}});
    // A remote change is not seen until the next load; the getters keep giving the earlier values.
    EXPECT_EQ(Configuration::numberCoins(), 250);
    Configuration::LoadValues();
    EXPECT_EQ(Configuration::numberCoins(), 500);
    EXPECT_EQ(Configuration::numberCoinsToRevive(), 3);
}

TEST_F(ConfigurationTest, CorruptInstallationDateFallsBackToFirstUse) {
    FilePlayerPrefs::SetString("instalationDate", "yesterday");
    // The text is not a number, so a fallback is used. Only its sign is checked, since its exact
    // value is not fixed in advance.
    EXPECT_GT(Configuration::installationDate(), 0);
    FilePlayerPrefs::SetString("instalationDate", "637000000000000000");
    Configuration::LoadValues();
    EXPECT_EQ(Configuration::installationDate(), 637000000000000000);
}

struct EntryCase {
    const char* name;
    // A plain function pointer, so only lambdas without captures fit. It fills the store before
    // the entry reads it.
    void (*store)();
    PlayerPrefsEntry entry;
    PlayerPrefsEntry::Value expected;
    // Expected both as the flag after reading and as the result of SaveChanges.
    bool changed;
};

class PlayerPrefsEntryCases : public test::FilePrefsFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PlayerPrefsEntryCases, SentinelProbingTellsMissingAndMismatchedKeys) {
    GetParam().store();
    // GetParam returns a const reference, and reading alters the entry, so the test works on a
    // copy.
    PlayerPrefsEntry entry = GetParam().entry;
    entry.RetrieveValue();
    EXPECT_EQ(entry.GetValue(), GetParam().expected);
    EXPECT_EQ(entry.HasChanged, GetParam().changed);
    // SaveChanges returns whether there was a change and clears the flag, so the flag has to be
    // checked before this call.
    EXPECT_EQ(entry.SaveChanges(), GetParam().changed);
    EXPECT_FALSE(entry.HasChanged);
}

// With 3 stored, the default 7 is dropped and nothing needs saving. A missing key, or text under
// an int entry, gives 7 and marks the entry changed so that the default gets written. A stored
// value equal to the sentinel reads back as itself but still counts as changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerPrefsEntryCases,
    ::testing::Values(
        EntryCase{"MissingInt", [] {}, PlayerPrefsEntry("k", 7), 7, true},
        EntryCase{"StoredInt", [] { FilePlayerPrefs::SetInt("k", 3); }, PlayerPrefsEntry("k", 7), 3, false},
        EntryCase{"TextUnderIntEntry", [] { FilePlayerPrefs::SetString("k", "3"); }, PlayerPrefsEntry("k", 7), 7, true},
        EntryCase{"StoredSentinel", [] { FilePlayerPrefs::SetInt("k", PlayerPrefsEntry::UNIQUE_INT); },
                  PlayerPrefsEntry("k", 7), PlayerPrefsEntry::UNIQUE_INT, true},
        EntryCase{"StoredFloat", [] { FilePlayerPrefs::SetFloat("k", 0.5f); }, PlayerPrefsEntry("k", 1.0f), 0.5f, false},
        EntryCase{"MissingText", [] {}, PlayerPrefsEntry("k", "d"), std::string("d"), true},
        EntryCase{"StoredTextSentinel", [] { FilePlayerPrefs::SetString("k", PlayerPrefsEntry::UNIQUE_STRING); },
                  PlayerPrefsEntry("k", "d"), std::string(PlayerPrefsEntry::UNIQUE_STRING), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPrefsEntry, SettingAnEqualValueChangesNothing) {
    PlayerPrefsEntry entry("k", 1);
    entry.SetValue(2);
    EXPECT_TRUE(entry.HasChanged);
    // Cleared by hand, so the second SetValue(2) can be seen to leave it alone.
    entry.HasChanged = false;
    entry.SetValue(2);
    EXPECT_FALSE(entry.HasChanged);
}

}  // namespace
