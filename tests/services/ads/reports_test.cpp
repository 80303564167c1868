/*
 * Tests how the front-end reads the text of reports, which is a comma-separated list of key=value
 * pairs. A missing key quietly gives the none value, while an unreadable value is replaced by a
 * fallback and logged. In both cases the callback or event still runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "ads_fixture.h"

namespace {

using KxLib::Ads::AdPlacementId;
using KxLib::Ads::AdProviders;

class ReportsTest : public test::AdsFixture {};

// One row holds the report text, the network the callback must receive and whether a warning is
// logged.
struct NetworkCase {
    const char* text;
    AdProviders expected;
    bool warned;
};

TEST_F(ReportsTest, OpenedReportsReadTheNetworkAndAlwaysCallTheirCallback) {
    // A key that is absent brings no warning, but "network=" with nothing after it does.
    // 99999999999 is beyond a 32-bit integer and is treated like abc.
    const NetworkCase cases[] = {
        {"network=6", AdProviders::vungle, false},
        {"", AdProviders::none, false},
        {"other=1", AdProviders::none, false},
        {"network=abc", AdProviders::none, true},
        {"network=99999999999", AdProviders::none, true},
        {"network=", AdProviders::none, true},
    };
    // The test plays the layer's reports itself.
    m_bridge.SetAnswer("OnMoreGames", {});
    // Canned answers keep the simulated layer from replying, which would use up the stored
    // callback before the test sends its own report.
    m_bridge.SetAnswer("ShowRewardedAdbyNetworkId", {});
    for (const char* report : {"onInterstitialOpened", "onRewardedOpened"}) {
        for (const NetworkCase& c : cases) {
            std::vector<AdProviders> opened;
            const auto keep = [&opened](AdProviders p) { opened.push_back(p); };
            // Each kind of report has its own stored callback, so the request has to match the
            // report under test.
            if (std::string_view(report) == "onInterstitialOpened") {
                m_ads->OnMoreGames(keep, nullptr);
            } else {
                m_ads->ShowSpecificNetworkRewardedAd(AdProviders::admob, keep, nullptr);
            }
            test::LogCapture capture;
            Report(report, c.text);
            EXPECT_EQ(opened, std::vector<AdProviders>{c.expected}) << report << " " << c.text;
            // An unreadable network also overwrites the stored one, with none.
            EXPECT_EQ(m_ads->lastProvider(), c.expected);
            EXPECT_EQ(capture.Contains("unreadable"), c.warned) << c.text;
        }
    }
}

TEST_F(ReportsTest, AnUnreadablePlacementStillRaisesTheRequestWithNone) {
    std::vector<AdPlacementId> requested;
    m_ads->adShowRequested().Add(
        Callback<AdPlacementId>::Bind(m_ads, [&requested](const AdPlacementId p) { requested.push_back(p); }));
    test::LogCapture capture;
    Report("onAdShowRequested", "placement=soon");
    EXPECT_EQ(requested, std::vector<AdPlacementId>{AdPlacementId::None});
    // The 8 in the message is the number of None, the placement handed to the subscriber.
    EXPECT_TRUE(capture.Contains(R"(KxAds - onAdShowRequested: value "soon" of "placement" unreadable, 8 used)"));
}

TEST_F(ReportsTest, AnUnreadableTruthValueOfANativeAdReportCountsAsFalse) {
    std::vector<std::string> journal;
    m_bridge.SetAnswer("loadNativeAd", {});
    m_bridge.SetAnswer("showNativeAd", {});
    m_ads->LoadNativeAd({1, 1}, [&](bool loaded) { journal.push_back(loaded ? "loaded" : "not loaded"); });
    m_ads->ShowNativeAd({0, 0}, [&](bool opened) { journal.push_back(opened ? "opened" : "not opened"); },
                        [&] { journal.push_back("closed"); });
    test::LogCapture capture;
    // One report answers both requests. TRUE is read regardless of case, whereas yes is no truth
    // value and becomes false with a warning. There is no closed key, so the close callback stays
    // unused.
    Report("onNativeAdEvent", "loaded=yes,opened=TRUE");
    EXPECT_EQ(journal, (std::vector<std::string>{"not loaded", "opened"}));
    EXPECT_TRUE(capture.Contains("unreadable, false used"));
}

}  // namespace
