#include "foundation/prefs/file_player_prefs_test.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_prefs_fixture.h"
#include "support/log_capture.h"

namespace {

// "::FilePlayerPrefsTest" is the component: the prefs tests of this folder, which may share its
// unity batch, name their fixture the same.
class SamplePanelTest : public test::FilePrefsFixture {};

TEST_F(SamplePanelTest, SavesTheFourValuesAndLoadsThemBackAfterARestart) {
    const test::LogCapture log;
    ::FilePlayerPrefsTest panel;
    panel.Start();
    EXPECT_TRUE(log.Contains("Load Success"));
    EXPECT_EQ(panel.stringData(), "");
    EXPECT_EQ(panel.intergerData(), 0);

    panel.StringDataUpdate("hello");
    panel.IntergerDataUpdate("42");
    panel.FloatDataUpdate("0.5");
    panel.BoolDataUpdate(true);
    EXPECT_TRUE(panel.Save());
    EXPECT_TRUE(log.Contains("Save Success"));
    EXPECT_EQ(ReadSaveFile(), R"({"data":{"stringData":"hello","integerData":42,"floatData":0.5,"boolData":true}})");

    Restart();
    ::FilePlayerPrefsTest reloaded;
    reloaded.Start();
    EXPECT_EQ(reloaded.stringData(), "hello");
    EXPECT_EQ(reloaded.intergerData(), 42);
    EXPECT_EQ(reloaded.floatData(), 0.5f);
    EXPECT_TRUE(reloaded.boolData());
}

TEST_F(SamplePanelTest, NumberTextThatDoesNotConvertKeepsThePreviousValue) {
    ::FilePlayerPrefsTest panel;
    panel.IntergerDataUpdate("5");
    panel.FloatDataUpdate("1.5");
    const test::LogCapture log;
    panel.IntergerDataUpdate("five");
    panel.FloatDataUpdate("");
    EXPECT_EQ(panel.intergerData(), 5);
    EXPECT_EQ(panel.floatData(), 1.5f);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SamplePanelTest, AFailedSaveIsNotReportedAsSuccess) {
    // A folder where the file should be: the store can neither read nor write it.
    std::filesystem::create_directory(SaveFilePath());
    ::FilePlayerPrefsTest panel;
    const test::LogCapture log;
    EXPECT_FALSE(panel.Save());
    EXPECT_FALSE(log.Contains("Save Success"));
    EXPECT_TRUE(std::filesystem::is_directory(SaveFilePath()));
}

}  // namespace
