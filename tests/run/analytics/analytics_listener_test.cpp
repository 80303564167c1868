#include "run/analytics/analytics_listener.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/products/product_definition.h"
#include "economy/products/tovo_board_product.h"
#include "economy/products/tovo_character_product.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_currency.h"
#include "economy/products/tovo_iap_product.h"
#include "economy/products/tovo_premium_product.h"
#include "economy/products/tovo_upgrade_product.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/gui_base.h"
#include "platform/analytics/recording_analytics_service.h"
#include "run/achievements/achievement.h"
#include "run/analytics/analytics_screen_name.h"
#include "run/register_types.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"
#include "support/component_fields.h"
#include "support/log_capture.h"
#include "analytics_listener_fixture.h"

namespace {

using namespace test::analytics;
using Inventory = TovoEvent::InventoryEvents;
using KxLib::Store::Product;
using ZK::Store::ProductDefinition;
using ZK::Store::TovoPriceDefinition;

// The caller passes the finished id. For consumables and currencies it includes the quantity, as
// in "magnet_3".
Record Gift(std::string itemId) {
    return Event("select_content", {Text("content_type", "Gifts"), Text("item_id", std::move(itemId))});
}

// Prices are floats in the definitions and doubles here. The test amounts 30, 100 and 200 are
// exact in both, so comparing for equality works.
Record Spend(std::string item, std::string currency, const double value) {
    return Event("spend_virtual_currency",
                 {Text("item_name", std::move(item)), Text("virtual_currency_name", std::move(currency)),
                  {"value", value}});
}

// Builds the product data with a maximum stock of 99, above every stock used here. For upgrades
// the stock acts as the level, which picks the price and the number in the reported name.
ProductDefinition Definition(std::string id, std::vector<TovoPriceDefinition> prices, const float stock = 0.0F) {
    ProductDefinition definition;
    definition.id = std::move(id);
    definition.stock = stock;
    definition.m_maxStock = 99;
    definition.m_priceDefinitions = std::move(prices);
    return definition;
}

// The reports come from the fixture's constructor, which has already cleared the recorded rows.
// What remains to check is the sender's last screen and the saved dimension.
TEST_F(AnalyticsListenerTest, StartingReportsTheLoadingScreenAndTheExperiment) {
    EXPECT_EQ(m_sender->lastScreen(), "Loading");
    // "exp_b" is the remote value "experiment_id" set by the fixture.
    EXPECT_EQ(FilePlayerPrefs::GetString("Analytics_CD_Dim_3", "?"), "exp_b");
}

TEST_F(AnalyticsListenerTest, TranslatesEachGameEventIntoItsReports) {
    using ZK::Store::TovoUpgradeProduct;
    const TovoPriceDefinition coins100{CurrencyType::virtualCoin, 100.0F};
    const TovoPriceDefinition coins200{CurrencyType::virtualCoin, 200.0F};
    const TovoPriceDefinition premium30{CurrencyType::premiumCoin, 30.0F};
    const TovoPriceDefinition boardCoins5{CurrencyType::boardCoin, 5.0F};
    ZK::Store::TovoCharacterProduct character(Definition("zorvik", {coins100}));
    // Priced in board coins, a currency for which no spending row is expected.
    ZK::Store::TovoCharacterProduct tokenPriced(Definition("token_char", {boardCoins5}));
    ZK::Store::TovoBoardProduct board(Definition("board_a", {coins200}));
    ZK::Store::TovoConsumableProduct consumable(Definition("magnet", {coins100}));
    // Three prices for levels 1 to 3. Stock 2 gives the second price, 200 coins, under the name
    // "jetpack2"; stock 3 gives the third, 30 premium coins, under "jetpack3".
    TovoUpgradeProduct upgradeLevel2(Definition("jetpack", {coins100, coins200, premium30}, 2.0F));
    TovoUpgradeProduct upgradeLevel3(Definition("jetpack", {coins100, coins200, premium30}, 3.0F));
    ZK::Store::TovoPremiumProduct premium(Definition("vip", {premium30}));
    // Has no price definitions at all, so a purchase must be handled without reading a first
    // price.
    ZK::Store::TovoIAPProduct pack(Definition("pack_1", {}));
    ZK::Store::TovoCurrency currency(CurrencyType::virtualCoin, "coins", 0.0F, "Coins");
    auto* const achievement = m_world.CreateGameObject("Achievement")->AddComponent<Tovo::Achievement::Achievement>();
    // The field is found by its name as text, so renaming the member breaks this line at run time,
    // not when compiling.
    test::SetField(*achievement, "m_achievementId", std::string("dress_an_avatar"));

    struct Case {
        const char* what;
        // A stored call, not an immediate one, so the loop can clear the records before the
        // message is sent.
        std::function<void()> broadcast;
        std::vector<Record> expected;
    };
    // Returns a function holding a copy of the pointer; the products are locals of this test and
    // outlive the loop. The parameter type turns the derived pointers, and nullptr, into the
    // Product* that the message carries.
    const auto purchased = [](Product* product) {
        return [product] { Messenger::Broadcast<Product*>(Inventory::ProductPurchased, product); };
    };
    const auto gifted = [](Product* product, const float quantity) {
        return [product, quantity] { Messenger::Broadcast<Product*, float>(Inventory::ProductGifted, product, quantity); };
    };
    // Quantities are written as short as possible: 2.5 gives "magnet_2.5", 3.0 gives "magnet_3"
    // and 150.0 gives "coins_150". Board and upgrade gifts carry no quantity, and an upgrade gift
    // is plain "jetpack" although the same product is bought as "jetpack2". An empty list means
    // that the message must leave no row.
    const Case cases[] = {
        {"character bought", purchased(&character), {Spend("zorvik", "virtualCoin", 100.0)}},
        {"board bought", purchased(&board), {Spend("board_a", "virtualCoin", 200.0)}},
        {"consumable bought", purchased(&consumable), {Spend("magnet", "virtualCoin", 100.0)}},
        {"upgrade level 2 bought", purchased(&upgradeLevel2), {Spend("jetpack2", "virtualCoin", 200.0)}},
        {"upgrade level 3 priced in premium coins", purchased(&upgradeLevel3), {Spend("jetpack3", "premiumCoin", 30.0)}},
        {"premium product bought", purchased(&premium), {Spend("vip", "premiumCoin", 30.0)}},
        {"token prices are not reported", purchased(&tokenPriced), {}},
        {"real-money purchase: facade only", purchased(&pack), {}},
        {"no product", purchased(nullptr), {}},
        {"consumable gift keeps its fraction", gifted(&consumable, 2.5F), {Gift("magnet_2.5")}},
        {"whole consumable gift", gifted(&consumable, 3.0F), {Gift("magnet_3")}},
        {"board gift", gifted(&board, 1.0F), {Gift("board_a")}},
        {"upgrade gift", gifted(&upgradeLevel2, 1.0F), {Gift("jetpack")}},
        {"pack gift: nothing", gifted(&pack, 1.0F), {}},
        {"currency gift",
         [&] { Messenger::Broadcast<KxLib::Store::Currency*, float>(Inventory::CurrencyGifted, &currency, 150.0F); },
         {Gift("coins_150")}},
        {"try buy: facade only", [&] { Messenger::Broadcast<Product*>(Inventory::IapTryBuyProduct, &pack); }, {}},
        {"consumable used: facade only",
         [&] { Messenger::Broadcast<ZK::Store::TovoConsumableProduct*>(Inventory::ConsumableUsed, &consumable); }, {}},
        {"race pickup used without an inventory",
         [] { Messenger::Broadcast<MultiplayerConsumableType>(Inventory::MultiplayerConsumableUsed,
                                                              MultiplayerConsumableType::Mine); },
         {}},
        {"race disconnection",
         [] { Messenger::Broadcast<std::string>(MultiplayerEvents::GameRulesEvents::PlayerDisconnected, "timeout"); },
         {Event("multiplayer_disconnected", {Text("error", "timeout")})}},
        {"achievement unlocked",
         [&] { Messenger::Broadcast<Tovo::Achievement::Achievement*>(TovoEvent::SocialEvents::achievementUnlock, achievement); },
         {Event("unlock_achievement", {Text("achievement_id", "dress_an_avatar")})}},
        {"no achievement",
         [] { Messenger::Broadcast<Tovo::Achievement::Achievement*>(TovoEvent::SocialEvents::achievementUnlock, nullptr); },
         {}},
    };
    for (const Case& c : cases) {
        // The cases share one listener and one recording, so without this a row would be compared
        // again in the next case.
        m_analytics.ClearRecords();
        c.broadcast();
        // A failure names its case and the loop goes on, so one run shows all the cases that
        // differ.
        EXPECT_EQ(m_analytics.records(), c.expected) << c.what;
    }
    // The disconnection case also writes a category row to the log, beside its event. It depends
    // on the fixture, which makes the category "Multiplayer" active.
    EXPECT_TRUE(m_log.Contains("SaveEvent: Multiplayer,Disconnected,timeout,1"));
}

TEST_F(AnalyticsListenerTest, ANotificationIdIsReportedOnlyWhenItDiffersFromTheLast) {
    // Three of these broadcasts are reported: the first "n1", then "n2", then the last "n1". The
    // last one counts again because "n2" came in between, so the comparison is with the latest id
    // and not with a set of ids seen before.
    for (const char* id : {"n1", "n1", "", "n2", "n1"}) {
        // The explicit std::string makes the message carry a string; deduced from the argument,
        // the type would be a character pointer.
        Messenger::Broadcast<std::string>(TovoEvent::NotificationEvents::AccessByNotification, id);
    }
    EXPECT_EQ(m_analytics.records(),
              (std::vector<Record>(3, Event("gameopened_by_notification"))));
    EXPECT_EQ(m_listener->lastNotificationID(), "n1");
}

TEST_F(AnalyticsListenerTest, AClaimedDailyGiftIsDimensionFour) {
    Messenger::Broadcast<int>(TovoEvent::DailyGifts::DailyGiftClaimed, 5);
    // The claimed number is saved as text, so 5 is read back as "5".
    EXPECT_EQ(FilePlayerPrefs::GetString("Analytics_CD_Dim_4", "?"), "5");
}

TEST_F(AnalyticsListenerTest, AFocusedScreenIsReportedByItsObjectName) {
    // The screen is found by a text inside the object name, so the "(Clone)" at the end does no
    // harm.
    engine::GameObject* const object = m_world.CreateGameObject("UI_GameOverMissions(Clone)");
    UI::GUIBase* const screen = object->AddComponent<UI::GUIBase>();
    Messenger::Broadcast<UI::GUIBase*>(TovoEvent::GUIManagerEvents::FocusUI, screen);
    EXPECT_EQ(m_sender->lastScreen(), "GameOverMission");
    // Renames the same object: the name must be read again at each focus, not remembered per
    // screen.
    object->SetName("UI_Unknown");
    Messenger::Broadcast<UI::GUIBase*>(TovoEvent::GUIManagerEvents::FocusUI, screen);
    EXPECT_EQ(m_sender->lastScreen(), "GameOverMission") << "an unknown screen reports nothing";
}

// Stand-ins named as the screens a rewarded video is shown on (their library sits above this
// one); a revive screen derives from its base.
class StoreStandIn : public UI::GUIBase {
    ENGINE_COMPONENT_NAMED(StoreStandIn, "GUIIAPStore")
};
class ReviveBaseStandIn : public UI::GUIBase {
    ENGINE_COMPONENT_NAMED(ReviveBaseStandIn, "AGUIRevive")
};
class ReviveStandIn : public ReviveBaseStandIn {
    ENGINE_COMPONENT_NAMED(ReviveStandIn, "GUIReviveEndless")
public:
    // Declares the base in the engine's type description as well as in C++, which lets a
    // "GUIReviveEndless" screen be recognised through "AGUIRevive".
    static void Describe(engine::TypeBuilder<ReviveStandIn>& type) { type.Base<ReviveBaseStandIn>(); }
};

TEST_F(AnalyticsListenerTest, ARewardedVideoIsReportedByTheKindOfScreenThatShowedIt) {
    engine::RegisterComponent<StoreStandIn>();
    engine::RegisterComponent<ReviveStandIn>();
    UI::GUIBase* const store = m_world.CreateGameObject("Store")->AddComponent<StoreStandIn>();
    UI::GUIBase* const revive = m_world.CreateGameObject("Revive")->AddComponent<ReviveStandIn>();
    // A plain GUIBase is neither a store nor a revive screen, so even a received reward must give
    // no row.
    UI::GUIBase* const other = m_world.CreateGameObject("Other")->AddComponent<UI::GUIBase>();
    const auto rewarded = [](UI::GUIBase* const screen, std::string status) {
        Messenger::Broadcast<std::string, UI::GUIBase*>(TovoEvent::AdsEvents::RewardedAd, std::move(status), screen);
    };
    rewarded(store, "AD_REWARD_RECEIVED");
    // The status says that no video was shown, yet a "Continue" row is expected: the screen
    // decides, not the status.
    rewarded(revive, "AD_NOT_SHOWED");
    rewarded(other, "AD_REWARD_RECEIVED");
    // A message without a screen must be survived and leave no row.
    rewarded(nullptr, "AD_REWARD_RECEIVED");
    // Lets pending work finish first, so a row that comes late is still part of the comparison.
    m_analytics.WaitForWorkers();
    const std::vector<Record> expected = {Event("rewarded_view", {Text("reward", "Store_Coins")}),
                                          Event("rewarded_view", {Text("reward", "Continue")})};
    EXPECT_EQ(m_analytics.events(), expected) << "a failed video still counts; other screens report nothing";
}

TEST_F(AnalyticsListenerTest, ADestroyedListenerNoLongerListens) {
    // The sender sits on the same object and goes with it, so neither fixture pointer may be used
    // after this.
    m_world.Destroy(&m_listener->gameObject());
    // Lets the destruction take effect before the message is sent.
    m_world.Step();
    Messenger::Broadcast<std::string>(TovoEvent::NotificationEvents::AccessByNotification, "n1");
    EXPECT_TRUE(m_analytics.records().empty());
}

TEST(AnalyticsScreenName, TheFirstContainedTextDecidesIgnoringCase) {
    struct Case {
        const char* objectName;
        // Passed on as the second argument of Of; when set, the consumable store has no screen
        // name.
        bool buyPickups;
        const char* expected;  // null: nothing reported
    };
    // The order of the texts matters: "UI_PushMainMenu" contains both Push and MainMenu and gives
    // "MainMenu". Word order in the name matters too: "UI_MultiplayerGameOver" has a screen name,
    // "UI_GameOverMultiplayer" has none. The flag silences "UI_ConsumableStore" but leaves
    // "UI_CustomStore" as it is.
    const Case cases[] = {
        {"UI_MainMenu", false, "MainMenu"},
        {"ui_mainmenu", false, "MainMenu"},
        {"UI_LoadIngame_Pause", false, nullptr},
        {"UI_Push", false, "PushIAP"},
        {"UI_PushMainMenu", false, "MainMenu"},
        {"UI_InGameMissions", false, "InGameMission"},
        {"UI_ConsumableStore", false, "StorePowerUps"},
        {"UI_ConsumableStore", true, nullptr},
        {"UI_CustomStore", true, "StoreCustomization"},
        {"UI_MultiplayerGameOver", false, "GameOverMultiplayer"},
        {"UI_GameOverMultiplayer", false, nullptr},
        {"UI_NicknameMultiplayer", false, "NickNameMultiplayer"},
        {"UI_Revive", false, "Revive"},
        {"UI_Other", false, nullptr},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string_view> name = AnalyticsScreenName::Of(c.objectName, c.buyPickups);
        // The null case has its own branch because a string_view must not be built from a null
        // pointer.
        if (c.expected) {
            // Wrapping the expected text makes this compare characters, and an empty result counts
            // as a difference instead of being dereferenced.
            EXPECT_EQ(name, std::optional<std::string_view>(c.expected)) << c.objectName;
        } else {
            EXPECT_FALSE(name) << c.objectName;
        }
    }
}

}  // namespace
