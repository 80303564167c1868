/*
 * Covers the smaller labels and badges of the run and the menus: the premium badge, the run's coin
 * and distance labels, the reward text and the booster badge. They get their values in different
 * ways, from inventory changes, broadcast events, the current game rules or the configuration. A
 * test builds one with Make, triggers its source and reads the text, icons or clips. Where no Step
 * stands between trigger and check, the update has to happen within the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "counters_fixture.h"
#include "economy/store/product.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "screens/counters/coins_counter.h"
#include "run/rules/game_rules.h"
#include "screens/counters/currency_booster.h"
#include "screens/counters/distance_traveled_label.h"
#include "screens/counters/gui_premium_counter.h"
#include "screens/counters/gui_quantity_coins_text.h"
#include "support/log_capture.h"

namespace {

using test::CountersTest;

TEST_F(CountersTest, ThePremiumBadgePopsInOnPremiumChangesAndOutAfterItsTime) {
    engine::Animation* animation = nullptr;
    GUIPremiumCounter* const badge = Make<GUIPremiumCounter>("Premium", [&](GUIPremiumCounter& b) {
        animation = Clips(b.gameObject(), {"ShowPremiumCounter", "HidePremiumCounter"});
        // The hide time is 0.5 s, or 4 frames of 1/8 s, counted once the show clip has ended.
        b.timeToHide = 0.5F;
    });
    Step();
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 10.0F);
    EXPECT_FALSE(animation->isPlaying()) << "coins are not premium coins";
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 1.0F);
    EXPECT_TRUE(animation->IsPlaying("ShowPremiumCounter"));
    Step();
    // Taken one frame into the clip, so it is above 0 and a restart by the next change would show
    // as a smaller time.
    const float shownFor = animation->GetState("ShowPremiumCounter")->time;
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 2.0F);
    EXPECT_FLOAT_EQ(animation->GetState("ShowPremiumCounter")->time, shownFor) << "not restarted";
    int hiddenAt = -1;
    for (int frame = 1; frame <= 12 && hiddenAt < 0; ++frame) {
        Step();
        if (animation->IsPlaying("HidePremiumCounter")) hiddenAt = frame;
    }
    // The 0.25 s clip ends within two frames, then more than 0.5 s of frames pass.
    EXPECT_GE(hiddenAt, 5);
    EXPECT_LE(hiddenAt, 7);
    // Going off and on must neither lose the listener nor leave the badge thinking that it is
    // still shown; either would keep the next change from playing the show clip.
    badge->gameObject().SetActive(false);
    badge->gameObject().SetActive(true);
    Step(3);
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 3.0F);
    EXPECT_TRUE(animation->IsPlaying("ShowPremiumCounter")) << "listening again after a re-enable";
}

TEST_F(CountersTest, TheCoinsCounterFollowsTheRunsCoinsWithSeparators) {
    const CoinsCounter* const coins = Make<CoinsCounter>("RunCoins", [](CoinsCounter&) {});
    Step();
    // The event carries a float and the label drops the .4, which gives "1,234".
    Messenger::Broadcast<float>(TovoEvent::GameDataEvents::CoinValueUpdated, 1234.4F);
    EXPECT_EQ(TextOf(*coins), "1,234");
    Messenger::Broadcast<float>(TovoEvent::GameDataEvents::CoinValueUpdated, 7.0F);
    EXPECT_EQ(TextOf(*coins), "7");
}

TEST_F(CountersTest, TheRunsLabelsStartFromTheCurrentRules) {
    // The rules exist and hold their values before the labels are made, because no event is sent
    // here: the labels have to read them when they start.
    GameRules* const rules = world->CreateGameObject("Rules")->AddComponent<GameRules>();
    rules->SetCoinValue(1500.0F);
    rules->SetDistanceValue(1234.9F);
    const CoinsCounter* const coins = Make<CoinsCounter>("RunCoins", [](CoinsCounter&) {});
    const DistanceTraveledLabel* const distance = Make<DistanceTraveledLabel>("Distance", [](DistanceTraveledLabel&) {});
    Step();
    EXPECT_EQ(TextOf(*coins), "1,500");
    // The distance has no thousands separator, unlike the coins, and 1234.9 is cut to 1234, not
    // rounded up.
    EXPECT_EQ(TextOf(*distance), "1234") << "truncated, in decimal";
}

TEST_F(CountersTest, TheRewardTextShowsTheCoinsOfARewardedVideo) {
    const GUIQuantityCoinsText* const reward = Make<GUIQuantityCoinsText>("Reward", [](GUIQuantityCoinsText&) {});
    // Read without a Step, so the text is already set when the object wakes.
    EXPECT_EQ(TextOf(*reward), std::to_string(Configuration::numberCoins()));
    EXPECT_EQ(TextOf(*reward), "250") << "the remote default";
}

// A booster badge over the boards product with its two icons and a clip.
class CurrencyBoosterTest : public CountersTest {
protected:
    CurrencyBooster* Booster(const std::string& productId) {
        return Make<CurrencyBooster>("Booster", [&](CurrencyBooster& b) {
            animation = Clips(b.gameObject(), {"Glow"});
            // The id is the part that varies between tests; the icons and the clip are the same
            // for each badge.
            test::SetField(b, "m_ProductId", productId);
            test::SetField(b, "m_BoosterIcon", engine::Ref<engine::GameObject>(booster));
            test::SetField(b, "m_WithoutBoosterIcon", engine::Ref<engine::GameObject>(plain));
            test::SetField(b, "m_Animation", engine::Ref<engine::Animation>(animation));
            test::SetField(b, "m_BoosterAnimation", std::string("Glow"));
        });
    }

    // These initializers use the world of the base class, which is complete before the members of
    // this class are built.
    engine::GameObject* booster = world->CreateGameObject("BoosterIcon");
    engine::GameObject* plain = world->CreateGameObject("PlainIcon");
    engine::Animation* animation = nullptr;
};

TEST_F(CurrencyBoosterTest, ShowsTheBoosterWhileTheProductIsOwned) {
    Booster("csmBoard");
    Step();
    EXPECT_TRUE(booster->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_TRUE(animation->IsPlaying("Glow"));
    KxLib::Store::Product* const boards = inventory->FindProduct("csmBoard");
    // Stock 0 means not owned. Icons and clip change inside SetStock, with no frame between, and
    // change back as soon as the stock is above 0.
    boards->SetStock(0.0F);
    EXPECT_FALSE(booster->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(animation->isPlaying());
    boards->SetStock(1.0F);
    EXPECT_TRUE(booster->activeSelf());
}

TEST_F(CurrencyBoosterTest, AnEmptyIdDoesNothingAndAMissingProductCountsAsNotOwned) {
    // Starts with the booster icon off, so a badge that took the empty id for an owned product
    // would give itself away by switching it on.
    booster->SetActive(false);
    Booster("");
    Step();
    EXPECT_FALSE(booster->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(animation->isPlaying());

    test::LogCapture log;
    // Switched on by hand, so that finding it off below proves that the second badge did it.
    booster->SetActive(true);
    // Differs from the real id "csmBoard" in case alone. The lookup finds no product, logs the id
    // and shows the plain icon.
    Booster("CSMBOARD");
    Step();
    EXPECT_FALSE(booster->activeSelf()) << "ids compare exactly";
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_TRUE(log.Contains("no product CSMBOARD"));
}

}  // namespace
