/*
 * Checks how the settings are read from JSON, both from the asset in the data folder and from text
 * given to Parse. A refused text gives an empty optional and a log line.
 */
#include "foundation/prefs/file_player_prefs_setting.h"

#include <gtest/gtest.h>

#include "engine/io/paths.h"
#include "support/log_capture.h"

namespace {

TEST(FilePlayerPrefsSetting, TheShippedAssetLeavesEncryptionOffWithNoKey) {
    const auto setting =
        FilePlayerPrefsSetting::Load(engine::Paths::DataPath() / PrefsTexts::kSettingAssetPath);
    ASSERT_TRUE(setting);
    EXPECT_FALSE(setting->isEncrypted);
    EXPECT_EQ(setting->fileName, "data.dat");
    EXPECT_TRUE(setting->password.empty());
    EXPECT_TRUE(setting->IV.empty());
    EXPECT_FALSE(setting->autoSaveData);
}

TEST(FilePlayerPrefsSetting, MembersLeftOutKeepTheirDefaults) {
    const auto setting = FilePlayerPrefsSetting::Parse(R"({"autoSaveData":true,"password":"a2V5","IV":"aXY="})");
    ASSERT_TRUE(setting);
    EXPECT_TRUE(setting->autoSaveData);
    EXPECT_FALSE(setting->isEncrypted);
    EXPECT_EQ(setting->fileName, "data.dat");
    EXPECT_EQ(setting->password, "a2V5");
    EXPECT_EQ(setting->IV, "aXY=");
}

TEST(FilePlayerPrefsSetting, RejectsWhatItCannotUseSafely) {
    // Besides broken JSON and wrong types, an unknown member is refused, so a misspelt "isEncrypt"
    // cannot quietly leave encryption at its default. A file name must be a bare name: a folder
    // part or ".." would lead out of the data folder.
    const char* const cases[] = {
        "not json",
        "[]",
        R"({"isEncrypted":"yes"})",
        R"({"fileName":3})",
        R"({"isEncrypt":true})",
        R"({"fileName":""})",
        R"({"fileName":"../data.dat"})",
        R"({"fileName":"sub/data.dat"})",
        R"({"fileName":".."})",
    };
    for (const char* text : cases) {
        // A new capture for every text ties the message to this case and not to an earlier one.
        const test::LogCapture log;
        EXPECT_FALSE(FilePlayerPrefsSetting::Parse(text).has_value()) << text;
        EXPECT_TRUE(log.Contains("FilePlayerPrefsSetting")) << text;
    }
}

}  // namespace
