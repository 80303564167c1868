/*
 * Checks how the subscription settings are read from a remote JSON text. The text is parsed again
 * at each read, so a newly set value shows up in the next call without any reload step. A text
 * that fails in one place is refused as a whole, the built-in record is used in its place and a
 * warning is logged. The multiplier accessor goes through the same reading but never answers less
 * than 1.
 */
#include "economy/remote/remote_utils.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/remote_values_fixture.h"

namespace {

// The remote-configuration stand-in with the built-in defaults, and a way to "fetch" a new
// subscription_setting.
class RemoteUtilsTest : public test::RemoteValuesFixture {
protected:
    // Takes just the subscription text and hides the fixture's own SetRemote, which takes a map of
    // values.
    void SetRemote(const std::string& text) { m_remoteValues.Set({{"subscription_setting", text}}); }

    // Every field is compared because a refused text must leave no trace. Omitted members would
    // read as 0 or false, so the 8, 10 and 2 expected here also tell the default record from a
    // half-read one.
    static void ExpectBuiltInDefault(const SubscriptionSetting& setting) {
        EXPECT_TRUE(setting.pushCondition.available);
        EXPECT_EQ(setting.pushCondition.endlessNumber, 8);
        EXPECT_EQ(setting.pushCondition.missionLevel, 10);
        EXPECT_FALSE(setting.notificationSetting.enable);
        EXPECT_EQ(setting.notificationSetting.weekDays, 2);
        EXPECT_EQ(setting.notificationSetting.monthDays, 0);
        EXPECT_EQ(setting.notificationSetting.yearsDays, 0);
        EXPECT_EQ(setting.iapMultiplier, 2.0f);
        EXPECT_TRUE(setting.popupSetting.freeTrialReference);
        EXPECT_TRUE(setting.popupSetting.titlePopup.empty());
    }
};

TEST_F(RemoteUtilsTest, TheBuiltInDefaultGivesTheDefaultRecordAndMultiplierTwo) {
    ExpectBuiltInDefault(RemoteUtils::subscriptionSetting());
    EXPECT_EQ(RemoteUtils::iapMultiplier(), 2.0f);
}

// The first text moves nearly every value away from its default, so a field that was not read
// would show. Negative day counts such as -1 are passed on as they are.
TEST_F(RemoteUtilsTest, EveryReadParsesTheCurrentRemoteText) {
    SetRemote(R"({"push_condition": {"available": false, "endless_number": 3, "mission_level": 4},
                 "notification_setting": {"enable": true, "week_days": -1, "month_days": 30, "years_days": 365},
                 "iap_multiplier": 3.5,
                 "popup_setting": {"free_trial_reference": false, "title_popup": {"English": "Go VIP", "Spanish": "VIP"}}})");
    const RemoteUtils::SubscriptionSetting setting = RemoteUtils::subscriptionSetting();
    EXPECT_FALSE(setting.pushCondition.available);
    EXPECT_EQ(setting.pushCondition.endlessNumber, 3);
    EXPECT_EQ(setting.pushCondition.missionLevel, 4);
    EXPECT_TRUE(setting.notificationSetting.enable);
    EXPECT_EQ(setting.notificationSetting.weekDays, -1);
    EXPECT_EQ(setting.notificationSetting.monthDays, 30);
    EXPECT_EQ(setting.notificationSetting.yearsDays, 365);
    EXPECT_FALSE(setting.popupSetting.freeTrialReference);
    EXPECT_EQ(setting.popupSetting.titlePopup, (std::map<std::string, std::string>{{"English", "Go VIP"}, {"Spanish", "VIP"}}));
    EXPECT_EQ(RemoteUtils::iapMultiplier(), 3.5f);

    // The sections must be present but may be empty. Members missing inside them read as false or
    // 0, not as the built-in 8 or 2.
    SetRemote(R"({"push_condition": {}, "notification_setting": {}, "iap_multiplier": 0.5, "popup_setting": {}})");
    // The accessor raises 0.5 to 1, while the record below still holds the 0.5 that was sent. Code
    // that uses the record directly has to expect values under 1.
    EXPECT_EQ(RemoteUtils::iapMultiplier(), 1.0f);
    const RemoteUtils::SubscriptionSetting empty = RemoteUtils::subscriptionSetting();
    EXPECT_FALSE(empty.pushCondition.available);
    EXPECT_EQ(empty.notificationSetting.weekDays, 0);
    EXPECT_EQ(empty.iapMultiplier, 0.5f);
}

// The cases run from texts that are no JSON object, through each required top-level entry missing
// in turn, to single members of the wrong type or range. There is no conversion: "8" is not a
// number, 1 is not a boolean and 2.5 is not a whole number. 4294967296 is one more than 32 bits
// can hold, and 1e300 does not fit a float.
TEST_F(RemoteUtilsTest, ARefusedTextReadsAsTheBuiltInDefaultAndIsLoggedOncePerRead) {
    const char* const cases[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"notification_setting": {}, "iap_multiplier": 1, "popup_setting": {}})",
        R"({"push_condition": {}, "iap_multiplier": 1, "popup_setting": {}})",
        R"({"push_condition": {}, "notification_setting": {}, "popup_setting": {}})",
        R"({"push_condition": {}, "notification_setting": {}, "iap_multiplier": 1})",
        R"({"push_condition": 5, "notification_setting": {}, "iap_multiplier": 1, "popup_setting": {}})",
        R"({"push_condition": {"endless_number": "8"}, "notification_setting": {}, "iap_multiplier": 1, "popup_setting": {}})",
        R"({"push_condition": {"available": 1}, "notification_setting": {}, "iap_multiplier": 1, "popup_setting": {}})",
        R"({"push_condition": {}, "notification_setting": {"week_days": 2.5}, "iap_multiplier": 1, "popup_setting": {}})",
        R"({"push_condition": {}, "notification_setting": {"month_days": 4294967296}, "iap_multiplier": 1, "popup_setting": {}})",
        R"({"push_condition": {}, "notification_setting": {}, "iap_multiplier": "2", "popup_setting": {}})",
        R"({"push_condition": {}, "notification_setting": {}, "iap_multiplier": 1e300, "popup_setting": {}})",
        R"({"push_condition": {}, "notification_setting": {}, "iap_multiplier": 1, "popup_setting": {"title_popup": []}})",
        R"({"push_condition": {}, "notification_setting": {}, "iap_multiplier": 1, "popup_setting": {"title_popup": {"English": 3}}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        SetRemote(text);
        // A new capture for each text, opened just before the read, keeps the warnings of earlier
        // cases out of the count.
        test::LogCapture capture;
        ExpectBuiltInDefault(RemoteUtils::subscriptionSetting());
        int warnings = 0;
        // Lines of other levels may be captured too, so warnings alone are counted.
        for (const auto& line : capture.lines()) warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
        EXPECT_EQ(warnings, 1);
        // This is a second read of the same refused text. It comes after the count so that a
        // warning of its own can't disturb the expected one.
        EXPECT_EQ(RemoteUtils::iapMultiplier(), 2.0f);
    }
}

}  // namespace
