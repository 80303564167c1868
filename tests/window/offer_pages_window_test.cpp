#include <cstdlib>
#include <functional>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_tovo_manager.h"
#include "economy/products/tovo_pack_coins_product.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/store_button_actions.h"
#include "screen_root.h"

namespace {

using UI::ConstGUI;

constexpr const char* kSubscription = R"({"push_condition": {"available": true}, "notification_setting": {},
    "iap_multiplier": 2.0, "popup_setting": {"free_trial_reference": true, "title_popup": {"English": "VIP RUNNER"}}})";

// The offer container of the game's data over a dark screen, with the game's catalogue, its
// prices from the local table and the offer manager, on a Saturday morning.
class OfferPagesWindow : public windowtest::ScreenWindowTest {
protected:
    void SetUp() override {
        engine::Clock::SetLocalOffsetTicks(0);
        engine::Clock::SetUtcNowForTests(engine::Clock::TicksFromDateTime({2026, 3, 7, 10, 0, 0}).value());
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        m_remote->Set({{"subscription_setting", kSubscription}});
        AddDarkCamera();
        world->CreateGameObject("Offers")->AddComponent<OfferTovoManager>();
        StartScreens();
        Frames(2);
    }
    void TearDown() override {
        Configuration::Reset();
        ScreenWindowTest::TearDown();
    }

    // Shows the page, writes its screenshot, checks its panel and hands the frame to `inspect`.
    void Shoot(const int page, const UI::ExtraPairs& extras, const std::string& name,
               const std::function<void(const engine::RgbaImage&)>& inspect = {}) {
        StoreButtonActions::ShowPage(ConstGUI::push, page, extras);
        Frames(30);
        ASSERT_EQ(manager->currentGUIId(), ConstGUI::push) << name;
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name)));
        const engine::RgbaImage image = backend->Capture();
        // The page's panel covers the middle of the screen, lighter than the shade around it.
        const glm::ivec3 middle = Pixel(image, {640, 360});
        const glm::ivec3 edge = Pixel(image, {20, 20});
        EXPECT_GT(middle.r + middle.g + middle.b, edge.r + edge.g + edge.b) << name;
        if (inspect) inspect(image);
        manager->BackUI();
        Frames(20);
    }

    // The Pelmin set on the runner in the free set page's picture: the black hood, body and legs,
    // the white face and belly and the orange beak.
    static void ExpectPelminRunner(const engine::RgbaImage& image) {
        const glm::ivec2 from{430, 150};
        const glm::ivec2 to{850, 550};
        const auto black = [](const glm::ivec3 p) { return p.r < 45 && p.g < 45 && p.b < 50; };
        // Light grey to white, as the default light of this world leaves them.
        const auto white = [](const glm::ivec3 p) { return p.r > 130 && p.g > 130 && p.b > 130 && std::abs(p.r - p.b) < 30; };
        const auto orange = [](const glm::ivec3 p) { return p.r > 150 && p.g > 60 && p.g < p.r - 50 && p.b < 60; };
        EXPECT_GT(Count(image, from, to, black), 5000) << "the black hood, body and legs";
        EXPECT_GT(Count(image, from, to, white), 1000) << "the white face and belly";
        EXPECT_GT(Count(image, from, to, orange), 100) << "the beak";
    }

    engine::ClockScope m_clock;
};

TEST_F(OfferPagesWindow, ShowsEveryOfferPage) {
    Shoot(ConstGUI::Push::starterPack1, {}, "offer_starter_pack_1");
    Shoot(ConstGUI::Push::starterPack2, {}, "offer_starter_pack_2");
    Shoot(ConstGUI::Push::coinspack, {"product", inventory->FindProductIAP<ZK::Store::TovoPackCoinsProduct>("premiumCoins2")},
          "offer_coins_pack");
    // Four races open the one-time offer; its hour starts now.
    m_remote->Set({{"subscription_setting", kSubscription}, {"one_time_offer_pack_activated", "true"}});
    Configuration::SetPlayMultiplayerCount(4);
    ASSERT_TRUE(GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack());
    Shoot(ConstGUI::Push::OneTimeOfferPack, {"isStore", true}, "offer_one_time");
    Shoot(ConstGUI::Push::FreePremiumPack, {}, "offer_free_premium");
    Shoot(ConstGUI::Push::Subscription, {}, "offer_subscription");
    Shoot(ConstGUI::Push::FreePelminSet, {}, "offer_free_pelmin_set", ExpectPelminRunner);
}

TEST_F(OfferPagesWindow, ShowsTheRewardPanelOfEachWeekendPack) {
    for (const char* const pack : {"WeekendOfferPack1", "WeekendOfferPack2", "WeekendOfferPack3", "WeekendOfferPack4"}) {
        Shoot(ConstGUI::Push::WeekendOfferPack, {"product", inventory->FindProductIAP<ZK::Store::TovoIAPProduct>(pack)},
              std::string("offer_weekend_") + pack);
    }
}

}  // namespace
