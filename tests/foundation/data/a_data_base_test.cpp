/*
 * Checks the behaviour shared by the id-keyed databases, mostly through SoundDataBase. A test
 * writes JSON under DAO/ and asks Instance for the database, or parses text directly with
 * FromText; records are then found by id and load their content when it is asked for. The World's
 * resources hold what Instance has loaded, so a data file must be written before the call that is
 * meant to read it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/resources/unused_assets.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/data/ui_data_base.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using Tovo::DAO::SoundDataBase;

class DataBaseTest : public ::testing::Test {
protected:
    // Declared before the world, so the folder exists when the world is built and is removed only
    // after the world is gone.
    test::DataFolder data;
    engine::World world;
};

TEST_F(DataBaseTest, InstanceLoadsTheDataFileOfItsClassOnce) {
    data.Write("DAO/SoundDataBase.json", R"({"m_data": [{"id": 1, "m_audioClip": "Sounds/A"}]})");
    SoundDataBase* first = SoundDataBase::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "SoundDataBase");
    EXPECT_EQ(first->resourcePath(), "DAO/SoundDataBase");
    ASSERT_EQ(first->data().size(), 1u);
    EXPECT_EQ(first->data()[0].GetPath(), "Sounds/A");

    // The new file has no records, so an empty list below proves a fresh read. Comparing the two
    // pointers would prove less, since a new object may be given the old address.
    data.Write("DAO/SoundDataBase.json", R"({"m_data": []})");
    world.resources().UnloadAll();  // the engine drops the asset: the next Instance loads it again
    SoundDataBase* second = SoundDataBase::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->data().empty());
    EXPECT_EQ(SoundDataBase::Instance(), second);
}

TEST_F(DataBaseTest, AMissingDatabaseLogsTheSpanishErrorOnEveryCallAndIsTriedAgain) {
    const test::LogCapture log;
    EXPECT_EQ(Tovo::DAO::UIDataBase::Instance(), nullptr);
    // A failed load is not remembered: each call tries again and logs its own error. That is also
    // why the file written further down is picked up without any reset.
    EXPECT_EQ(Tovo::DAO::UIDataBase::Instance(), nullptr);
    int errors = 0;
    for (const auto& line : log.lines()) {
        // Level and full text are both matched, so other lines logged during the failed load are
        // not counted.
        if (line.level == engine::LogLevel::Error && line.text == "El UIDataBase no esta creado en Resources/DAO/") {
            ++errors;
        }
    }
    EXPECT_EQ(errors, 2);

    data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 1, "m_ui": "Prefabs/GUI/MainMenu"}]})");
    ASSERT_NE(Tovo::DAO::UIDataBase::Instance(), nullptr);
    EXPECT_EQ(Tovo::DAO::UIDataBase::Instance()->data().size(), 1u);
}

TEST_F(DataBaseTest, GetDataByIdSearchesFromTheEndSoTheLastRecordWins) {
    // Id 3 appears at index 0 and index 2. Searching from the end meets index 2 first, so the
    // result is Sounds/Last.
    data.Write("DAO/SoundDataBase.json", R"({"m_data": [
        {"id": 3, "m_audioClip": "Sounds/First"}, {"id": 4, "m_audioClip": "Sounds/Other"},
        {"id": 3, "m_audioClip": "Sounds/Last"}]})");
    SoundDataBase* database = SoundDataBase::Instance();
    ASSERT_NE(database, nullptr);
    ASSERT_NE(database->GetDataById(3), nullptr);
    EXPECT_EQ(database->GetDataById(3)->GetPath(), "Sounds/Last");
    EXPECT_EQ(database->GetDataById(4)->GetPath(), "Sounds/Other");
    EXPECT_EQ(database->GetDataById(5), nullptr);
}

TEST_F(DataBaseTest, UnLoadAllDataForgetsEveryClipAndAsksToReleaseUnusedAssets) {
    data.Write("Sounds/A.json", R"({"length": 1})");
    data.Write("Sounds/B.json", R"({"length": 2})");
    data.Write("DAO/SoundDataBase.json",
               R"({"m_data": [{"id": 1, "m_audioClip": "Sounds/A"}, {"id": 2, "m_audioClip": "Sounds/B"}]})");
    SoundDataBase* database = SoundDataBase::Instance();
    ASSERT_NE(database->GetAudioClipById(1), nullptr);
    ASSERT_NE(database->GetAudioClipById(2), nullptr);
    // The count may already include earlier requests, so the check uses the difference and not a
    // fixed number.
    const int requests = engine::UnloadUnusedAssetsRequests();

    database->UnLoadAllData();

    // loadedContent only reports what is held and does not load, so looking at it cannot bring a
    // clip back.
    for (const auto& record : database->data()) EXPECT_EQ(record.audioClipAsset().loadedContent(), nullptr);
    EXPECT_EQ(engine::UnloadUnusedAssetsRequests(), requests + 1);
    // Records keep their paths after unloading, so the clip can be loaded again on request.
    EXPECT_NE(database->GetAudioClipById(2), nullptr);
}

TEST_F(DataBaseTest, ACloneIsAnIndependentCopyWithNothingLoaded) {
    data.Write("Sounds/A.json", R"({"length": 1})");
    data.Write("DAO/SoundDataBase.json", R"({"m_data": [{"id": 1, "m_audioClip": "Sounds/A"}]})");
    SoundDataBase* original = SoundDataBase::Instance();
    ASSERT_NE(original->GetAudioClipById(1), nullptr);

    // The original has its clip loaded at this point, which makes the copy's empty content a real
    // difference.
    const auto copy = original->Clone();
    EXPECT_EQ(copy->name(), "SoundDataBase");
    ASSERT_EQ(copy->data().size(), 1u);
    EXPECT_EQ(copy->data()[0].audioClipAsset().loadedContent(), nullptr);
    // Changing a record and adding another in the copy would show up in the original if the two
    // shared their list.
    copy->data()[0].ChangePath("Sounds/B");
    copy->data().emplace_back(2);
    EXPECT_EQ(original->data().size(), 1u);
    EXPECT_EQ(original->data()[0].GetPath(), "Sounds/A");
    EXPECT_NE(original->data()[0].audioClipAsset().loadedContent(), nullptr);
}

TEST_F(DataBaseTest, MalformedDataFilesAreLoggedAndReadAsAbsent) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each case pairs a text with a fragment the log must contain. 4294967296 is 2^32 and would
    // become 0 if cut to 32 bits, so the range has to be checked before narrowing; it sits in the
    // second record to show that the index is reported as 1. The last three paths climb out of the
    // folder, start at the root, or hold an empty segment, and all are refused.
    const Case cases[] = {
        {R"({"m_data": [)", "malformed JSON at byte"},
        {R"([])", "not a JSON object"},
        {R"({"records": []})", "\"records\" is not a member of a database"},
        {R"({"m_data": {}})", "\"m_data\" must be a list of records"},
        {R"({"m_data": [3]})", "record 0 is not an object"},
        {R"({"m_data": [{"id": "3"}]})", "record 0: \"id\" must be an integer"},
        {R"({"m_data": [{"id": 1}, {"id": 4294967296}]})", "record 1: \"id\" is out of the 32-bit range"},
        {R"({"m_data": [{"id": -2147483649}]})", "\"id\" is out of the 32-bit range"},
        {R"({"m_data": [{"id": 1, "m_clip": "Sounds/A"}]})", "\"m_clip\" is not a member of the record"},
        {R"({"m_data": [{"id": 1, "m_audioClip": 5}]})", "\"m_audioClip\" must be a resource path"},
        {R"({"m_data": [{"id": 1, "m_audioClip": "../secret"}]})", "inside the data folder"},
        {R"({"m_data": [{"id": 1, "m_audioClip": "/etc/passwd"}]})", "inside the data folder"},
        {R"({"m_data": [{"id": 1, "m_audioClip": "Sounds//A"}]})", "inside the data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Created anew for each case, so a message from an earlier one cannot satisfy this one.
        const test::LogCapture log;
        EXPECT_EQ(SoundDataBase::FromText("DAO/SoundDataBase", c.text), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("DAO/SoundDataBase"));
    }
}

TEST_F(DataBaseTest, RecordsMayLeaveMembersOutAndIdsCoverTheWholeIntRange) {
    const auto database = SoundDataBase::FromText(
        "DAO/SoundDataBase", R"({"m_data": [{}, {"id": -2147483648}, {"id": 2147483647, "m_audioClip": ""}]})");
    ASSERT_NE(database, nullptr);
    ASSERT_EQ(database->data().size(), 3u);
    EXPECT_EQ(database->data()[0].id, 0);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the minimum cannot
    // be written as a plain int literal.
    EXPECT_EQ(database->data()[1].id, -2147483647 - 1);
    EXPECT_EQ(database->data()[2].id, 2147483647);
    EXPECT_TRUE(database->data()[2].GetPath().empty());
    // Leaving out m_data gives an empty database, not a null one.
    EXPECT_EQ(SoundDataBase::FromText("DAO/SoundDataBase", "{}")->data().size(), 0u);
}

}  // namespace
