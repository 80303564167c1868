/*
 * Drives a LogManager component in a test world and reads what reaches the engine's log through a
 * LogCapture. Create() gives a test its manager, and the tests that expect lines call
 * SetDebug(true) first, because a new manager stays silent. A capture must exist before the calls
 * it is meant to observe.
 */
#include "services/log/log_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

class LogManagerTest : public ::testing::Test {
protected:
    LogManager* Create() { return m_world.CreateGameObject("Log")->AddComponent<LogManager>(); }

    engine::World m_world;
};

TEST_F(LogManagerTest, WritesNothingWhileDebugIsOff) {
    LogManager* log = Create();
    test::LogCapture capture;
    // The debug switch holds back warnings and errors too, not just logType::debug.
    for (const logType type : {logType::debug, logType::warning, logType::error}) log->LogMessage("A", "b", type);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LogManagerTest, JoinsTagClassAndMessageAtTheLevelsSeverity) {
    LogManager* log = Create();
    log->SetDebug(true);
    test::LogCapture capture;
    log->LogMessage("GameLauncher", "LoadMain()", logType::debug);
    log->SetTag("T");
    log->LogMessage("A", "b", logType::warning);
    log->LogMessage("A", "c", logType::error);
    // A value outside the three types used above yields no line: four calls, three captured lines.
    log->LogMessage("A", "d", static_cast<logType>(3));
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0].text, "ZK2 - GameLauncher - LoadMain()");
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.lines()[1].text, "T - A - b");
    EXPECT_EQ(capture.lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.lines()[2].text, "T - A - c");
    EXPECT_EQ(capture.lines()[2].level, engine::LogLevel::Error);
}

TEST_F(LogManagerTest, InstanceFindsTheSceneLogAndCachesIt) {
    EXPECT_EQ(LogManager::Instance(), nullptr);
    LogManager* first = Create();
    EXPECT_EQ(LogManager::Instance(), first);
    Create();
    EXPECT_EQ(LogManager::Instance(), first);
    // The cached manager is gone at once, so the next lookup has to search again and finds the
    // second one.
    m_world.DestroyImmediate(&first->gameObject());
    LogManager* next = LogManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
}

TEST_F(LogManagerTest, SurvivesSceneLoads) {
    const test::DataFolder data;
    data.Write("Scenes/Other.json", R"({"objects": []})");
    // A Ref can tell whether the component still exists after the load; a raw pointer could not.
    const engine::Ref<LogManager> log(Create());
    m_world.LoadScene("Other");
    m_world.StepFrames(2);
    EXPECT_TRUE(log);
}

TEST_F(LogManagerTest, AcceptsLinesFromWorkerThreads) {
    LogManager* log = Create();
    log->SetDebug(true);
    test::LogCapture capture;
    std::thread worker([log] {
        for (int i = 0; i < 100; ++i) log->LogMessage("Worker", "line", logType::debug);
    });
    for (int i = 0; i < 100; ++i) log->LogMessage("Main", "line", logType::debug);
    // The join has to come before the count, or worker lines could still be on their way: 100 +
    // 100 = 200.
    worker.join();
    EXPECT_EQ(capture.lines().size(), 200u);
}

}  // namespace
