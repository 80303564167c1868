/*
 * Runs the start-up component against a fake platform store and a file store in a temporary
 * folder, then checks which of the two holds the data. Every Run() builds a new component over the
 * same m_platform, m_setting and m_keys, so calling it twice stands for two starts of the app. The
 * "sv" entry in the platform store steers the outcome: with the value 1 already there, the
 * settings are applied and no data moves. The tests at the end call the two version classes
 * directly, without the component.
 */
#include "foundation/prefs/file_player_prefs_initialized.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_platform_prefs.h"
#include "file_prefs_fixture.h"
#include "foundation/prefs/file_player_prefs_version.h"
#include "foundation/prefs/player_prefs_version.h"

namespace {

using Value = test::FakePlatformPrefs::Value;

class FilePlayerPrefsInitializedTest : public test::FilePrefsFixture {
protected:
    FilePlayerPrefsInitializedTest() {
        m_setting.fileName = "save.dat";
        m_setting.autoSaveData = true;
    }

    bool Run() {
        FilePlayerPrefsInitialized component(m_platform, m_setting, m_keys, "SessionCounter");
        return component.Awake();
    }
    void ExpectSettingsApplied() const {
        EXPECT_EQ(FilePlayerPrefs::FileName, "save.dat");
        EXPECT_TRUE(FilePlayerPrefs::AutoSaveData);
    }
    std::filesystem::path StoreFile() const { return m_folder.File("save.dat"); }

    test::FakePlatformPrefs m_platform;
    FilePlayerPrefsSetting m_setting;
    // "absent" is stored by no test and "volume" is listed twice, so a move has to skip a key
    // without a value and must not write a repeated one twice.
    std::vector<std::string> m_keys{"SessionCounter", "volume", "nickname", "absent", "volume"};
};

TEST_F(FilePlayerPrefsInitializedTest, FirstInstallationMovesNothingAndRecordsTheLayout) {
    EXPECT_TRUE(Run());
    ExpectSettingsApplied();
    EXPECT_TRUE(FilePlayerPrefs::GetAllKeys().empty());
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
    // savedValues holds what a successful platform save recorded, so the version must have been
    // saved and not just set.
    EXPECT_EQ(m_platform.savedValues, (std::map<std::string, Value>{{"sv", 1}}));
}

TEST_F(FilePlayerPrefsInitializedTest, PlatformStoreDataMovesOnceWithItsTypes) {
    m_platform.SetInt("SessionCounter", 12);
    m_platform.SetFloat("volume", 0.5f);
    m_platform.SetString("nickname", "runner");
    m_platform.SetInt("unlisted", 3);

    EXPECT_TRUE(Run());

    ExpectSettingsApplied();
    std::ifstream in(StoreFile());
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The order comes from reading the key list backwards: "volume", "absent", "nickname",
    // "volume", "SessionCounter". The key without a value drops out and the second "volume" adds
    // nothing, which leaves volume, nickname, SessionCounter.
    EXPECT_EQ(file, R"({"data":{"volume":0.5,"nickname":"runner","SessionCounter":12}})");
    // The moved keys are gone from the platform store, while "unlisted" stays because m_keys does
    // not name it.
    EXPECT_EQ(m_platform.savedValues, (std::map<std::string, Value>{{"sv", 1}, {"unlisted", 3}}));

    // With "sv" now 1, the second run must not move again: 99 in the platform store may not
    // replace the 12 already moved.
    m_platform.SetInt("SessionCounter", 99);
    EXPECT_TRUE(Run());
    EXPECT_EQ(FilePlayerPrefs::GetInt("SessionCounter", 0), 12);
}

TEST_F(FilePlayerPrefsInitializedTest, TheCurrentLayoutOnlyAppliesTheSettings) {
    m_platform.SetInt("sv", 1);
    m_platform.SetInt("SessionCounter", 12);
    EXPECT_TRUE(Run());
    ExpectSettingsApplied();
    EXPECT_FALSE(FilePlayerPrefs::HasKey("SessionCounter"));
    EXPECT_TRUE(m_platform.HasKey("SessionCounter"));
    EXPECT_EQ(m_platform.saves, 0);
}

TEST_F(FilePlayerPrefsInitializedTest, DataAlreadyInTheFileStoreStaysWhereItIs) {
    // The name has to match m_setting.fileName before the first write; otherwise the value would
    // go to the fixture's "data.dat" and the component would find its own file without data.
    FilePlayerPrefs::FileName = "save.dat";
    FilePlayerPrefs::SetInt("SessionCounter", 4);
    ASSERT_TRUE(FilePlayerPrefs::Save());
    Restart();
    m_platform.SetInt("volume", 1);

    EXPECT_TRUE(Run());
    EXPECT_EQ(FilePlayerPrefs::GetInt("SessionCounter", 0), 4);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("volume"));
    // The version is recorded although nothing moved, and "volume" keeps its place in the platform
    // store.
    EXPECT_EQ(m_platform.savedValues, (std::map<std::string, Value>{{"sv", 1}, {"volume", 1}}));
}

TEST_F(FilePlayerPrefsInitializedTest, AFailedWriteLeavesTheOldStoreAndTheVersionUntouched) {
    // A folder where the file should be: the store can neither read nor write it.
    std::filesystem::create_directory(StoreFile());
    m_platform.SetInt("SessionCounter", 12);
    m_platform.SetString("nickname", "runner");

    EXPECT_FALSE(Run());

    EXPECT_EQ(m_platform.GetInt("SessionCounter", 0), 12);
    EXPECT_EQ(m_platform.GetString("nickname", ""), "runner");
    // Without "sv" the next start still sees the old layout and can try the move again.
    EXPECT_FALSE(m_platform.HasKey("sv"));
    EXPECT_EQ(m_platform.saves, 0);
    EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
}

TEST_F(FilePlayerPrefsInitializedTest, AnUnsavedVersionIsReportedSoTheNextStartTriesAgain) {
    // There is no data to move here, so the one thing that can fail is saving the version. The
    // settings must be applied all the same.
    m_platform.saveSucceeds = false;
    EXPECT_FALSE(Run());
    ExpectSettingsApplied();
    EXPECT_TRUE(m_platform.savedValues.empty());
}

TEST(PrefsVersions, PlatformStoreKeepsBoolsAsIntsAndTheFileStoreReadsEveryListedKey) {
    test::FakePlatformPrefs platform;
    PlayerPrefsVersion platformVersion(platform);
    EXPECT_TRUE(platformVersion.SetData({{"on", true}, {"off", false}, {"f", 1.5f}, {"s", std::string("t")}}));
    EXPECT_EQ(platform.values(),
              (std::map<std::string, Value>{{"on", 1}, {"off", 0}, {"f", 1.5f}, {"s", std::string("t")}}));
    // The result runs from the last key to the first, and "none" is left out because the platform
    // store has no value for it.
    EXPECT_EQ(platformVersion.GetData({"on", "f", "s", "none"}),
              (PrefsData{{"s", std::string("t")}, {"f", 1.5f}, {"on", 1}}));
}

class FilePrefsVersionTest : public test::FilePrefsFixture {};

TEST_F(FilePrefsVersionTest, FileStoreFallsBackToFalseForKeysOfNoOtherType) {
    FilePlayerPrefsVersion fileVersion{FilePlayerPrefsSetting{}};
    EXPECT_TRUE(fileVersion.SetData({{"b", true}, {"i", 2}}));
    // Unlike the platform store, the file store gives an entry for a key it lacks: "missing" comes
    // back as false, so a caller cannot tell it from a stored false.
    EXPECT_EQ(fileVersion.GetData({"b", "i", "missing"}), (PrefsData{{"missing", false}, {"i", 2}, {"b", true}}));
    EXPECT_TRUE(fileVersion.DeleteData({"b", "i"}));
    EXPECT_TRUE(FilePlayerPrefs::GetAllKeys().empty());
}

}  // namespace
