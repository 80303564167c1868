/*
 * Checks which calls on AnalyticsEventSender reach the analytics service, the log or the stored
 * preferences, depending on remote switches. A test normally fetches its switch values first and
 * then calls StartSender, because the sender sets up collection and asks for the dependency check
 * as it starts. What was sent is read back from the recording service, and most tests clear its
 * records after the start so that App_started does not get in the way. The sender is also a single
 * instance: a second one removes its own object.
 */
#include "services/analytics/analytics_event_sender.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "foundation/prefs/file_player_prefs.h"
#include "analytics_fixture.h"

namespace {

using platform::AnalyticsParameter;
using Kind = platform::RecordingAnalyticsService::Record::Kind;

class AnalyticsEventSenderTest : public test::AnalyticsFixture {};

TEST_F(AnalyticsEventSenderTest, WithTheDefaultsNothingLeavesTheSender) {
    // No Fetch comes first, so every switch has its built-in value.
    AnalyticsEventSender* sender = StartSender();
    EXPECT_TRUE(m_log.Contains("Kelvora - AnalyticsEventSender Start"));
    sender->LogEvent("a");
    sender->LogEvent("b", "p", "text");
    sender->LogEvent("c", "p", 3);
    sender->LogEvent("d", AnalyticsEventSender::ParameterDictionary{{"p", std::any(std::string("x"))}});
    sender->SetUserProperty("Snake_State", "Played");
    sender->SaveEvent("", "action", "label", 1);
    sender->SaveCustomDimension(1, "007");
    sender->ButtonPress("Play");
    sender->RequestingRewarded("Revive");
    // Compares the full list of records: the start turns collection off and asks for the
    // dependency check, and none of the calls above adds anything.
    EXPECT_EQ(m_analytics.records(), (std::vector<Record>{{.kind = Kind::Collection, .enabled = false},
                                                           {.kind = Kind::DependencyCheck}}))
        << "App_started is not sent either";
    EXPECT_FALSE(m_log.Contains("SaveEvent")) << "the empty category is active but the switch is off";
    // With the switch off, the dimension is not even written to the preferences.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("Analytics_CD_Dim_1"));
    EXPECT_FALSE(m_log.Contains("RequestingRewarded"));
}

TEST_F(AnalyticsEventSenderTest, OnlyTheValueOneSwitchesOn) {
    struct Case {
        const char* value;
        bool on;
    };
    // The value is not read as a number that is true when nonzero: "2" leaves the sender off just
    // as "0" does.
    for (const Case c : {Case{"1", true}, Case{"2", false}, Case{"0", false}}) {
        Fetch({{"firebase_analytics_enabled", c.value}});
        // Must come before the sender starts, so that the front record is the collection setting
        // of this round and not of the previous one.
        m_analytics.ClearRecords();
        AnalyticsEventSender* sender = StartSender();
        EXPECT_EQ(m_analytics.records().front(), (Record{.kind = Kind::Collection, .enabled = c.on})) << c.value;
        EXPECT_EQ(Events().size(), c.on ? 1u : 0u) << c.value << ": App_started";
        // The old sender has to be gone before the next round, or the new one would be refused as
        // a second instance and remove its object.
        m_world.Destroy(&sender->gameObject());
        m_world.Step();
    }
}

TEST_F(AnalyticsEventSenderTest, SendsAppStartedWhenTheDependenciesAreAvailable) {
    Fetch({{"firebase_analytics_enabled", "1"}});
    StartSender();
    EXPECT_TRUE(m_log.Contains("Kelvora - FireBaseInitialized"));
    EXPECT_EQ(Events(), (std::vector<Record>{{.kind = Kind::Event, .name = "App_started"}}));
}

TEST_F(AnalyticsEventSenderTest, ADependencyFailureOnlyLogsAndLaterEventsStillGo) {
    Fetch({{"firebase_analytics_enabled", "1"}});
    // Set before the start, which is when the sender asks for the status. The value shows up in
    // the log as the number 7.
    m_analytics.SetDependencyStatus(platform::DependencyStatus::UnavailableOther);
    AnalyticsEventSender* sender = StartSender();
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(m_log.Contains("Could not resolve all Firebase dependencies: 7"));
    // The failed check holds back App_started only; LogEvent depends on the switch and not on the
    // answer.
    sender->LogEvent("later");
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(AnalyticsEventSenderTest, TheDependencyAnswerIsDroppedOnceTheSenderIsGone) {
    Fetch({{"firebase_analytics_enabled", "1"}});
    m_analytics.HoldDependencyAnswers();
    // StartSender is not used here because it waits for the answer and handles it while the sender
    // still exists.
    AnalyticsEventSender* sender = m_world.CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
    m_world.Step();
    // The order matters: the sender asks in the step above, is removed in the next one, and only
    // then are the workers waited for. The last step is where the answer would be handled, and it
    // must find no sender to send App_started.
    m_world.Destroy(&sender->gameObject());
    m_world.Step();
    m_analytics.WaitForWorkers();
    m_world.Step();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(AnalyticsEventSender::Instance(), nullptr);
}

TEST_F(AnalyticsEventSenderTest, EventsCarryTheirTypedParameters) {
    Fetch({{"firebase_analytics_enabled", "1"}});
    AnalyticsEventSender* sender = StartSender();
    // Drops the records of the start, so that the whole list can be compared below.
    m_analytics.ClearRecords();
    sender->LogEvent("text", "p", "v");
    sender->LogEvent("int", "p", 7);
    // 2 to the power of 40 does not fit into 32 bits, so a narrowing anywhere on the way would
    // change the value.
    sender->LogEvent("long", "p", std::int64_t{1} << 40);
    sender->LogEvent("double", "p", 2.5);
    const AnalyticsParameter list[] = {{"a", std::string("b")}, {"c", std::int64_t{1}}};
    sender->LogEvent("list", list);
    sender->SetUserProperty("Subscriptions", "Subscribed");
    // An int arrives as a 64-bit integer, and the entries of a list keep their order. The
    // comparison uses records() and not Events(), since the user property is a record of another
    // kind.
    const std::vector<Record> expected = {
        {.kind = Kind::Event, .name = "text", .parameters = {{"p", std::string("v")}}},
        {.kind = Kind::Event, .name = "int", .parameters = {{"p", std::int64_t{7}}}},
        {.kind = Kind::Event, .name = "long", .parameters = {{"p", std::int64_t{1} << 40}}},
        {.kind = Kind::Event, .name = "double", .parameters = {{"p", 2.5}}},
        {.kind = Kind::Event, .name = "list", .parameters = {list[0], list[1]}},
        {.kind = Kind::UserProperty, .name = "Subscriptions", .property = "Subscribed"},
    };
    EXPECT_EQ(m_analytics.records(), expected);
}

TEST_F(AnalyticsEventSenderTest, GetParamaterConvertsTextIntegersAndDoublesOnly) {
    struct Case {
        const char* what;
        std::any value;
        std::optional<AnalyticsParameter::Value> expected;
    };
    // std::any gives back a value only under its exact type, so each accepted type needs its own
    // check: a float is not found as a double, nor a short as an int. long long has its own row
    // because it can be a different type from std::int64_t even at the same size. A null C text
    // must give no parameter, since a std::string cannot be built from a null pointer.
    const Case cases[] = {
        {"text", std::string("x"), std::string("x")},
        {"text view", std::string_view("y"), std::string("y")},
        {"C text", static_cast<const char*>("z"), std::string("z")},
        {"32-bit", std::int32_t{-4}, std::int64_t{-4}},
        {"64-bit", std::int64_t{1} << 40, std::int64_t{1} << 40},
        {"long long", 5LL, std::int64_t{5}},
        {"double", 0.25, 0.25},
        {"float", 0.25f, std::nullopt},
        {"truth value", true, std::nullopt},
        {"null", std::any(), std::nullopt},
        {"null text", static_cast<const char*>(nullptr), std::nullopt},
        {"other integer", short{3}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<AnalyticsParameter> parameter = AnalyticsEventSender::GetParamater("k", c.value);
        // Stops the test if only one side has a value; after it, a parameter that is present means
        // c.expected can be dereferenced.
        ASSERT_EQ(parameter.has_value(), c.expected.has_value()) << c.what;
        if (parameter) {
            EXPECT_EQ(*parameter, (AnalyticsParameter{"k", *c.expected})) << c.what;
        }
    }
}

TEST_F(AnalyticsEventSenderTest, ADictionaryEventWithAnIncompatibleValueIsDroppedWhole) {
    Fetch({{"firebase_analytics_enabled", "1"}});
    AnalyticsEventSender* sender = StartSender();
    m_analytics.ClearRecords();
    // The score alone could be sent, but the float beside it drops the whole event, so no event
    // goes out with parameters missing. The truth value in the next call does the same.
    sender->LogEvent("bad", {{"score", std::any(3)}, {"ratio", std::any(1.5f)}});
    sender->LogEvent("bad", {{"score", std::any(3)}, {"flag", std::any(true)}});
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(m_log.Contains("-- Firebase -- Paramaters incompatible (int-string-long-double)"));
    sender->LogEvent("good", {{"action", std::any(std::string("finalized"))}, {"score", std::any(3)}});
    EXPECT_EQ(Events(), (std::vector<Record>{{.kind = Kind::Event, .name = "good",
                                              .parameters = {{"action", std::string("finalized")},
                                                             {"score", std::int64_t{3}}}}}))
        << "in the dictionary's order";
}

TEST_F(AnalyticsEventSenderTest, CategoryEventsLogOnlyActiveCategories) {
    // The list is split at the semicolon. The Firebase switch keeps its built-in off value, so the
    // start does not send App_started either.
    Fetch({{"kx_analytics_enabled", "1"}, {"analytics_categories_active", "Multiplayer;Experiment"}});
    AnalyticsEventSender* sender = StartSender();
    EXPECT_EQ(sender->activeCategories(), (std::vector<std::string>{"Multiplayer", "Experiment"}));
    sender->SaveEvent("Multiplayer", "Ping", "[0-50]", 49);
    // Store is not in the list, so this call must leave no log line, while the Multiplayer one is
    // logged with its four values joined by commas.
    sender->SaveEvent("Store", "Buy", "x", 1);
    EXPECT_TRUE(m_log.Contains("SaveEvent: Multiplayer,Ping,[0-50],49"));
    EXPECT_FALSE(m_log.Contains("SaveEvent: Store"));
    EXPECT_TRUE(Events().empty()) << "category events send nothing";
}

TEST_F(AnalyticsEventSenderTest, ACustomDimensionIsStoredOnlyWhenItChanges) {
    Fetch({{"kx_analytics_enabled", "1"}});
    AnalyticsEventSender* sender = StartSender();
    sender->SaveCustomDimension(2, "Normal FPS");
    sender->SaveCustomDimension(2, "Normal FPS");
    sender->SaveCustomDimension(2, "");
    // The fallback "?" tells a stored empty text from a key that was never written.
    EXPECT_EQ(FilePlayerPrefs::GetString("Analytics_CD_Dim_2", "?"), "");
    int stored = 0;
    // Counts the log lines for dimension 2. Three saves give two lines: the first value, then the
    // change to the empty text.
    for (const auto& line : m_log.lines()) stored += line.text.starts_with("SaveCustomDimension: 2 - ") ? 1 : 0;
    EXPECT_EQ(stored, 2) << "the repeat is skipped, the empty value replaces";
    // The value is in the preferences but not yet saved; the sender leaves that to others.
    EXPECT_TRUE(FilePlayerPrefs::HasUnsavedChanges()) << "no explicit save";
}

TEST_F(AnalyticsEventSenderTest, TheScreenIsRecordedEvenWithEverySwitchOff) {
    AnalyticsEventSender* sender = StartSender();
    EXPECT_EQ(sender->lastScreen(), "not_set");
    // Needs no switch: the screen name is kept in the sender itself, and "not_set" is its value
    // until the first change.
    sender->SendScreenChange("MainMenu");
    EXPECT_EQ(sender->lastScreen(), "MainMenu");
}

TEST_F(AnalyticsEventSenderTest, TheFirstSenderWinsAndALaterOneRemovesItsObject) {
    AnalyticsEventSender* first = StartSender();
    engine::GameObject* later = m_world.CreateGameObject("Later");
    // The returned pointer is not kept, because the component goes away with its object in the
    // next step.
    later->AddComponent<AnalyticsEventSender>();
    m_world.Step();
    EXPECT_EQ(AnalyticsEventSender::Instance(), first);
    std::vector<AnalyticsEventSender*> senders;
    m_world.FindObjectsOfType(senders);
    EXPECT_EQ(senders, (std::vector<AnalyticsEventSender*>{first}));
    m_world.Destroy(&first->gameObject());
    m_world.Step();
    // Removing the first sender clears the instance, which lets a later sender take its place.
    EXPECT_EQ(AnalyticsEventSender::Instance(), nullptr);
}

TEST_F(AnalyticsEventSenderTest, CustomEventsLogTheRewardedRequestWhenSwitchedOn) {
    Fetch({{"kx_custom_events_enabled", "1"}});
    AnalyticsEventSender* sender = StartSender();
    // This log line has a switch of its own, kx_custom_events_enabled; with the built-in values
    // the same call logs nothing.
    sender->RequestingRewarded("Revive");
    EXPECT_TRUE(m_log.Contains("RequestingRewarded: Revive"));
}

}  // namespace
