/*
 * Checks that AnalyticsFPS counts frames from the GameStart message to GameOver or GameAborted and
 * turns the mean rate into the name of a category row. That name goes out as the "range" of one
 * FPS event and is stored as custom dimension 2. The tests set the frame rate through the length
 * of each world step.
 */
#include "services/analytics/analytics_fps.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "analytics_fixture.h"

namespace {

using GameState = TovoEvent::GameStateEvents;
using Kind = platform::RecordingAnalyticsService::Record::Kind;

class AnalyticsFPSTest : public test::AnalyticsFixture {
protected:
    AnalyticsFPSTest() {
        // Both switches are needed: one for storing the dimension, the other for sending the
        // event.
        Fetch({{"kx_analytics_enabled", "1"}, {"firebase_analytics_enabled", "1"}});
        StartSender();
        m_meter = m_world.CreateGameObject("FPS")->AddComponent<AnalyticsFPS>();
        m_meter->SetCategoryDefinitions({{0, 24, "Low"}, {25, 45, "Normal FPS"}, {46, 200, "High"}});
        // The meter starts in this step and listens from then on. Clearing afterwards drops
        // App_started, so the FPS event is the only one a test sees.
        m_world.Step();
        m_analytics.ClearRecords();
    }

    void RunAt(const double framesPerSecond, const int frames) {
        for (int i = 0; i < frames; ++i) m_world.Step(1.0 / framesPerSecond);
    }

    // The "range" of the one FPS event sent, and the stored dimension.
    void ExpectReported(const std::string& range, const std::string& dimension) {
        // Comparing the whole list also fails if the meter reports twice.
        EXPECT_EQ(Events(), (std::vector<Record>{{.kind = Kind::Event, .name = "FPS",
                                                  .parameters = {{"range", range}}}}));
        EXPECT_EQ(FilePlayerPrefs::GetString("Analytics_CD_Dim_2", "?"), dimension);
    }

    AnalyticsFPS* m_meter = nullptr;
};

TEST_F(AnalyticsFPSTest, ASteadyRunReportsItsRowWithBlanksAsUnderscoresInTheEvent) {
    // Frames before GameStart, which are not part of the run.
    RunAt(30.0, 4);
    Messenger::Broadcast<>(GameState::GameStart);
    // 90 steps of 1/30 s give a mean of 30, which lies in the row from 25 to 45.
    RunAt(30.0, 90);
    Messenger::Broadcast<>(GameState::GameOver);
    ExpectReported("Normal_FPS", "Normal FPS");
}

TEST_F(AnalyticsFPSTest, CountsRealTimeWhilePausedAndStopsOnAbort) {
    Messenger::Broadcast<>(GameState::GameStart);
    engine::Time::SetTimeScale(0.0f);
    RunAt(60.0, 30);
    // The time scale is static and outlives the test, so it has to go back to 1.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_GE(m_meter->fpsSum(), 30);
    Messenger::Broadcast<>(GameState::GameAborted);
    const int counted = m_meter->fpsSum();
    RunAt(60.0, 5);
    EXPECT_EQ(m_meter->fpsSum(), counted) << "the count stopped";
    ExpectReported("High", "High");
}

TEST_F(AnalyticsFPSTest, AStopWithoutAStartReportsTheCategoryOfNoFrames) {
    // No frame was counted, and the result lands in the row that contains 0.
    Messenger::Broadcast<>(GameState::GameOver);
    ExpectReported("Low", "Low");
}

TEST_F(AnalyticsFPSTest, RoundsHalvesToEvenWithInfinityLowestAndNaNZero) {
    struct Case {
        float mean;
        int expected;
    };
    // Halves go to the even neighbour: 60.5 gives 60 and 61.5 gives 62. 3e9 is above the largest
    // int, 2147483647, and gives the lowest int like infinity does; a plain cast of such values is
    // undefined in C++.
    const Case cases[] = {
        {60.5f, 60},
        {61.5f, 62},
        {24.5f, 24},
        {24.4f, 24},
        {24.6f, 25},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {3e9f, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsFPS::RoundMean(c.mean), c.expected) << c.mean;
}

TEST_F(AnalyticsFPSTest, TheLastMatchingRowWinsAndNoRowGivesTheEmptyText) {
    m_meter->SetCategoryDefinitions({{0, 50, "first"}, {40, 60, "second"}});
    struct Case {
        int fps;
        const char* expected;
    };
    // Both ends of a row belong to it. 45 lies in both rows and takes the later one, 60 is still
    // "second" and 61 matches nothing. The lowest int, the rounded value of an infinite mean,
    // matches no row either.
    const Case cases[] = {{30, "first"}, {45, "second"}, {60, "second"}, {61, ""}, {-1, ""},
                          {std::numeric_limits<int>::min(), ""}};
    for (const Case& c : cases) EXPECT_EQ(m_meter->GetCategory(c.fps), c.expected) << c.fps;
}

TEST_F(AnalyticsFPSTest, ARoundedMeanOutsideEveryRowReportsTheEmptyText) {
    m_meter->SetCategoryDefinitions({{25, 45, "Normal"}});
    Messenger::Broadcast<>(GameState::GameStart);
    // A mean of 120 is above the only row. The event is still sent and the dimension still stored,
    // both with the empty text.
    RunAt(120.0, 20);
    Messenger::Broadcast<>(GameState::GameOver);
    ExpectReported("", "");
}

TEST_F(AnalyticsFPSTest, ADestroyedMeterNoLongerListens) {
    m_world.Destroy(&m_meter->gameObject());
    m_world.Step();
    Messenger::Broadcast<>(GameState::GameStart);
    Messenger::Broadcast<>(GameState::GameOver);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
