/*
 * Parses the remote JSON that turns banners, interstitials and rewarded ads on or off, and checks
 * both the resulting switches and the number of log lines. A switch turns off only on a real JSON
 * false.
 */
#include "services/ads/ads_remote_controller.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

struct SwitchCase {
    const char* text;
    bool banner;
    bool interstitial;
    bool reward;
    // One line for each switch that is missing or not a boolean, so a text with only
    // banner_enabled gives 2; a text that is no JSON object gives 1 in total.
    std::size_t warnings;
};

TEST(AdsRemoteController, ReadsTheThreeSwitchesAndKeepsTheOnDefaultForWhatItCannotRead) {
    const SwitchCase cases[] = {
        {R"({ "banner_enabled":true,"interstitial_enabled":true,"reward_enabled":true})", true, true, true, 0},
        {R"({"banner_enabled":false,"interstitial_enabled":false,"reward_enabled":false})", false, false, false, 0},
        {R"({"banner_enabled":false})", false, true, true, 2},
        {R"({"banner_enabled":"false","interstitial_enabled":0,"reward_enabled":null})", true, true, true, 3},
        {"[true]", true, true, true, 1},
        {"", true, true, true, 1},
        {"{", true, true, true, 1},
    };
    for (const SwitchCase& c : cases) {
        // Created anew for each row so that the count starts at zero.
        test::LogCapture capture;
        const AdsRemoteController switches = AdsRemoteController::FromJson(c.text);
        EXPECT_EQ(switches.Banner_enabled(), c.banner) << c.text;
        EXPECT_EQ(switches.Interstitial_enabled(), c.interstitial) << c.text;
        EXPECT_EQ(switches.Reward_enabled(), c.reward) << c.text;
        EXPECT_EQ(capture.lines().size(), c.warnings) << c.text;
    }
}

}  // namespace
