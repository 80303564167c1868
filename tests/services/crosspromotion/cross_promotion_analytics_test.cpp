/*
 * Checks what is reported when a player clicks a cross-promotion ad, and when nothing is reported
 * at all. Two tests call the static helpers that build the type code and the request address. The
 * fixture tests click through the manager and read back what the local server recorded under
 * /click, so the whole path from click to HTTP request is covered. The report component starts
 * listening only once the manager has been initialized with its proxy, so the order of Initialize,
 * a frame and the click matters in each of them.
 */
#include "services/crosspromotion/cross_promotion_analytics.h"

#include <gtest/gtest.h>

#include <string>

#include "support/log_capture.h"
#include "cross_promotion_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;

// Modes 0 to 2 each add a suffix for an interstitial or a bubble; a mode outside that range falls
// back to the bare prefix, so Bubble with 7 gives "bu". A banner gives "ba" for either mode tried,
// and a load screen has no code, which leaves the type parameter empty.
TEST(CrossPromotionAnalyticsCodes, TheTypeCodeNamesTheKindAndItsMode) {
    const struct {
        AdType kind;
        int mode;
        const char* expected;
    } cases[] = {
        {AdType::Interstitial, 0, "is"}, {AdType::Interstitial, 1, "im"}, {AdType::Interstitial, 2, "ib"},
        {AdType::Interstitial, 3, "i"},  {AdType::Interstitial, -1, "i"}, {AdType::Bubble, 0, "bus"},
        {AdType::Bubble, 1, "bub"},      {AdType::Bubble, 2, "bue"},      {AdType::Bubble, 7, "bu"},
        {AdType::Banner, 0, "ba"},       {AdType::Banner, 2, "ba"},       {AdType::LoadScreen, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrossPromotionAnalytics::GetType(c.kind, c.mode), c.expected) << static_cast<int>(c.kind) << "/" << c.mode;
    }
}

// The second request shows why each value is encoded on its own: "a&b=c" must arrive as a%26b%3Dc,
// or it would split into extra parameters. A space becomes %20 rather than a plus sign, the hyphen
// of pt-BR stays as it is, and an empty type still sends "type=", so the parameter list keeps its
// shape.
TEST(CrossPromotionAnalyticsCodes, TheRequestCarriesTheEightParametersInOrderEachEncoded) {
    EXPECT_EQ(CrossPromotionAnalytics::ComposeRequest("https://h/WebCheckIcon/CrossPromoIconEvent.aspx", "com.kelvora.runner",
                                                      "com.example.game", "icon.png", "1", "en", "7", "ES", "bub"),
              "https://h/WebCheckIcon/CrossPromoIconEvent.aspx?originpkg=com.kelvora.runner&destpkg=com.example.game"
              "&icon=icon.png&crossmode=1&lang=en&exp=7&country=ES&type=bub");
    EXPECT_EQ(CrossPromotionAnalytics::ComposeRequest("http://e/p", "a&b=c", "https://x/?id=com.g&hl=es", "my icon.png",
                                                      "0", "pt-BR", "0", "?", ""),
              "http://e/p?originpkg=a%26b%3Dc&destpkg=https%3A%2F%2Fx%2F%3Fid%3Dcom.g%26hl%3Des&icon=my%20icon.png"
              "&crossmode=0&lang=pt-BR&exp=0&country=%3F&type=");
}

class CrossPromotionAnalyticsTest : public test::CrossPromotionFixture {
protected:
    // The component is added while the manager is still uninitialized, so a test can look at the
    // state before and after the subscription.
    CrossPromotionAnalyticsTest() {
        proxy.strings["cross_promo_event_url"] = Url("/click");
        report = world.CreateGameObject("Report")->AddComponent<CrossPromotionAnalytics>();
        report->SetCrossPromotionManager(manager);
    }

    // Settle runs frames after the click so that a request has time to reach the server; without
    // it an empty list would prove nothing.
    void Click(const AdPtr& ad) {
        manager->AdOnClick(ad);
        Settle();
    }
    // The server records image requests in the same list, so only the paths starting with /click
    // are counted as reports.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const std::string& request : Requests()) {
            if (request.starts_with("/click")) clicks.push_back(request);
        }
        return clicks;
    }

    CrossPromotionAnalytics* report = nullptr;
};

TEST_F(CrossPromotionAnalyticsTest, ReportsAClickOnceTheManagerHasItsProxyAndTheExperimentIsOn) {
    proxy.ints["cross_promo_exp"] = 7;
    AdPtr bubble = Ad(AdType::Bubble, "/none/promo/bubble_icon.png", "com.example.bubble");
    bubble->SetCrossPromotionMode(1);
    world.Step();
    EXPECT_FALSE(report->subscribed());
    Click(bubble);
    EXPECT_TRUE(Clicks().empty()) << "a click before the list arrived is not reported";

    manager->Initialize({}, proxy);
    // The subscription is checked a frame after Initialize, not directly after the call.
    world.Step();
    EXPECT_TRUE(report->subscribed());
    EXPECT_EQ(report->eventUrl(), Url("/click"));
    Click(bubble);
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(Clicks()[0], "/click?originpkg=com.kelvora.runner&destpkg=com.example.bubble&icon=bubble_icon.png"
                           "&crossmode=1&lang=en&exp=7&country=ES&type=bub");

    AdPtr interstitial = Ad(AdType::Interstitial, "/none/i.png", "com.example.small");
    Click(interstitial);
    ASSERT_EQ(Clicks().size(), 2u);
    // The second ad keeps its initial mode, hence "is" where the bubble in mode 1 gave "bub".
    EXPECT_NE(Clicks()[1].find("&country=ES&type=is"), std::string::npos) << Clicks()[1];
    EXPECT_EQ(links.opened().size(), 3u) << "the store page opens in every case";
}

TEST_F(CrossPromotionAnalyticsTest, NoReportWhileTheExperimentIsZeroOrNegative) {
    manager->Initialize({}, proxy);
    world.Step();
    for (const int experiment : {0, -3}) {
        proxy.ints["cross_promo_exp"] = experiment;
        Click(Ad(AdType::Banner, "/none/a.png"));
    }
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(links.opened().size(), 2u);
}

// The experiment is on and the manager is initialized, so a report would go out if the destroyed
// component were still called. The manager outlives it here, which is why the component has to
// take its callback back when it goes.
TEST_F(CrossPromotionAnalyticsTest, ADestroyedReportStopsListening) {
    proxy.ints["cross_promo_exp"] = 1;
    manager->Initialize({}, proxy);
    world.Step();
    world.DestroyImmediate(&report->gameObject());
    Click(Ad(AdType::Banner, "/none/a.png"));
    EXPECT_TRUE(Clicks().empty());
}

// Builds a bare world of its own, because the fixture would supply a manager. The warning has to
// be the last line logged after one frame.
TEST(CrossPromotionAnalyticsAlone, WithoutAManagerItWarnsAndStaysIdle) {
    engine::World world;
    const engine::World::Scope scope(world);
    test::LogCapture capture;
    world.CreateGameObject("Report")->AddComponent<CrossPromotionAnalytics>();
    world.Step();
    ASSERT_FALSE(capture.lines().empty());
    EXPECT_EQ(capture.lines().back().text, "-- CrossPromotion -- Analytics - crossPromotionManager not set");
}

}  // namespace
